// The profile report: the user's lines, then the allowances or the note for the young.
#include <gtest/gtest.h>
#include "app/report_lines.h"

#include <cstring>
#include <string>
#include <vector>

#include "common/nutrient_table.h"
#include "common/report.h"
#include "user/options.h"
#include "user/rdas.h"
#include "user/user_dialog.h"
#include "user/user_record.h"

namespace {
// Resets the globals the report is built from before each test, so a test has to change no more
// than the fields it is about.
class UserReportTest : public testing::Test {
protected:
    void SetUp() override {
        BuildNutrientTable();
        gOptions = Options{};
        gUser = UserRecord{};
        std::strcpy(gUser.name, "Pat Doe");
        // The fractions show that the report cuts rather than rounds: 30.9 must print as 30 and
        // 150.9 as 150, where rounding would give 31 and 151.
        gUser.age = 30.9f;
        gUser.height = 70.5f;
        gUser.weight = 150.9f;
        gUser.frameSize = FrameSmall;
        gUser.category = CategoryLactatingFirstHalf;
        gUser.activity = ActivityModerate;
        gUser.weightGoal = -1.5f;
        gUser.targetIntake = 2000;
        gUser.targetExpenditure = 2500;
        // Each allowance gets a value of its own, its index plus a half, so a printed number tells
        // which entry it came from: 36.5 can only be entry 36.
        for (int i = 0; i < kNutrientCount; ++i) gRdas[i] = static_cast<float>(i) + 0.5f;
        gReport.lineCount = 3;
    }
};

const std::vector<std::string> kProfileLines = {
    "QUORVIN USER NAME: Pat Doe",
    "AGE: 30 years",
    "HEIGHT: 70 inches",
    "WEIGHT: 150 pounds",
    "FRAME SIZE: small",
    "SEX: female (lactating, 1st 6 months)",
    "ACTIVITY LEVEL: moderate",
    "",
    "WEIGHT CHANGE GOAL: -1.5 pounds/week",
    "TARGET DAILY CALORIC INTAKE: 2000",
    "TARGET DAILY CALORIC EXPENDITURE: 2500",
};

TEST_F(UserReportTest, AnAdultGetsTheProfileTheSystemAndThirtySixAllowances) {
    UserReport();
    std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 11), kProfileLines);
    EXPECT_EQ(lines[11], "");
    EXPECT_EQ(lines[12], "RDA SYSTEM: NAS (National Academy of Sciences) RDAs");
    EXPECT_EQ(lines[13], "");
    EXPECT_EQ(lines[14], "        Calories  1.5 Cal");
    EXPECT_EQ(lines[15], "         Protein  2.5 gm");
    EXPECT_EQ(lines[16], "   Carbohydrates  3.5 %Cal");
    EXPECT_EQ(lines[20], "   PolyUnsat Fat  7.5 %Cal");
    EXPECT_EQ(lines[21], "         Alcohol  8.5 gm");
    EXPECT_EQ(lines[49], "          Sodium  36.5 mg");
}

TEST_F(UserReportTest, AFifteenYearOldGetsTheNoteInsteadOfAllowances) {
    // 15.9 is still under the limit of 16, and the age line cuts it to 15. The note then follows
    // the 11 profile lines directly, which makes 12.
    gUser.age = 15.9f;
    UserReport();
    std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[1], "AGE: 15 years");
    EXPECT_EQ(lines[11], "RDAs not available for persons under 16 years of age.");
}

TEST_F(UserReportTest, AFifteenYearOldWithPersonalAllowancesGetsThemListed) {
    gUser.age = 15.0f;
    // The age limit does not apply to personal allowances, so the report has its full 50 lines
    // again.
    gOptions.rdaSystem = kRdaSystemPersonal;
    UserReport();
    std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines[12], "RDA SYSTEM: Personal (user defined) RDAs");
}

struct ChoiceLines {
    // Plain 16-bit integers let a row hold values that no named choice has, such as 7 or -1.
    std::int16_t frameSize, category, activity;
    const char* frameLine;
    const char* categoryLine;
    const char* activityLine;
};

TEST_F(UserReportTest, EachChoiceHasItsLineAndUnknownValuesTakeTheLast) {
    const ChoiceLines cases[] = {
        {FrameMedium, CategoryMale, ActivitySedentary, "FRAME SIZE: medium", "SEX: male", "ACTIVITY LEVEL: sedentary"},
        {FrameLarge, CategoryFemale, ActivityLight, "FRAME SIZE: large", "SEX: female", "ACTIVITY LEVEL: light"},
        {7, CategoryPregnant, ActivityVigorous, "FRAME SIZE: large", "SEX: female (pregnant)",
         "ACTIVITY LEVEL: vigorous"},
        {-1, CategoryLactatingSecondHalf, 5, "FRAME SIZE: large", "SEX: female (lactating, 2nd 6 months)",
         "ACTIVITY LEVEL: vigorous"},
        {FrameSmall, -1, -1, "FRAME SIZE: small", "SEX: female (lactating, 2nd 6 months)", "ACTIVITY LEVEL: vigorous"},
    };
    for (const ChoiceLines& c : cases) {
        gUser.frameSize = c.frameSize;
        gUser.category = c.category;
        gUser.activity = c.activity;
        UserReport();
        EXPECT_STREQ(gReport.lines[4], c.frameLine);
        EXPECT_STREQ(gReport.lines[5], c.categoryLine);
        EXPECT_STREQ(gReport.lines[6], c.activityLine);
    }
}
}  // namespace
