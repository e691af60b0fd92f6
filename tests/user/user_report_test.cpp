// The profile report: the user's lines, then the allowances or the note for the young.
#include <gtest/gtest.h>
#include "support/report_lines.h"
#include "support/session_test.h"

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
// Gives the tests one adult user with known allowances. A test changes only the fields it is
// about, then calls UserReport, which works from globals such as gUser and gRdas and leaves its
// text in gReport.
class UserReportTest : public SessionTest {
protected:
    void SetUp() override {
        std::strcpy(gUser.name, "Pat Doe");
        // The fractions show how figures reach the report: 30.9, 70.5 and 150.9 are expected as
        // 30, 70 and 150, so they are cut off, not rounded, while the weight goal of -1.5 keeps
        // its decimal.
        gUser.age = 30.9f;
        gUser.height = 70.5f;
        gUser.weight = 150.9f;
        gUser.frameSize = FrameSmall;
        gUser.category = CategoryLactatingFirstHalf;
        gUser.activity = ActivityModerate;
        gUser.weightGoal = -1.5f;
        gUser.targetIntake = 2000;
        gUser.targetExpenditure = 2500;
        // Index 0 gets 0.5, which no expected line contains: the listed allowances start with
        // index 1 as 1.5 and end with index 36 as 36.5.
        for (int i = 0; i < kNutrientCount; ++i) gRdas[i] = static_cast<float>(i) + 0.5f;
        // Stands for a report already in the buffer. The exact totals of 50 and 12 lines hold only
        // if UserReport starts again at the first line instead of appending.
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

// The system, then one allowance a line, each the fixture's index + 0.5.
const std::vector<std::string> kNasAllowanceLines = {
    "",
    "RDA SYSTEM: NAS (National Academy of Sciences) RDAs",
    "",
    "        Calories  1.5 Cal",
    "         Protein  2.5 gm",
    "   Carbohydrates  3.5 %Cal",
    "       Total Fat  4.5 %Cal",
    "   Total Sat Fat  5.5 %Cal",
    "   MonoUnsat Fat  6.5 %Cal",
    "   PolyUnsat Fat  7.5 %Cal",
    "         Alcohol  8.5 gm",
    "    Phytosterols  9.5 mg",
    "           Water  10.5 gm",
    "       Vitamin A  11.5 IU",
    "      Vitamin B6  12.5 mg",
    "     Vitamin B12  13.5 mcg",
    "       Vitamin C  14.5 mg",
    "Alpha Tocopherol  15.5 mg",
    "       Vitamin E  16.5 mg",
    "         Folacin  17.5 mcg",
    "     Niacin (B3)  18.5 mg",
    "Pantothenic (B5)  19.5 mg",
    " Riboflavin (B2)  20.5 mg",
    "    Thiamin (B1)  21.5 mg",
    "         Calcium  22.5 mg",
    "          Copper  23.5 mg",
    "            Iron  24.5 mg",
    "       Magnesium  25.5 mg",
    "       Manganese  26.5 mg",
    "     Phosphorous  27.5 mg",
    "       Potassium  28.5 mg",
    "            Zinc  29.5 mg",
    "        Caffeine  30.5 mg",
    "     Cholesterol  31.5 mg",
    "         Cystine  32.5 gm",
    "     Crude fiber  33.5 gm",
    " Unsoluble fiber  34.5 gm",
    "     Total fiber  35.5 gm",
    "          Sodium  36.5 mg",
};

TEST_F(UserReportTest, AnAdultGetsTheProfileTheSystemAndThirtySixAllowances) {
    UserReport();
    std::vector<std::string> lines = ReportLines();
    // 11 profile lines plus 39 more: the system heading between two blank lines, then 36
    // allowances. The assertion ends the test on any other size, because the iterator arithmetic
    // below needs at least 11 lines.
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 11), kProfileLines);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 11, lines.end()), kNasAllowanceLines);
}

TEST_F(UserReportTest, AFifteenYearOldGetsTheNoteInsteadOfAllowances) {
    // Still under 16, and printed as 15; rounding would print 16 and contradict the note.
    gUser.age = 15.9f;
    UserReport();
    std::vector<std::string> lines = ReportLines();
    // The 11 profile lines and the note right after them, with no blank line between.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[1], "AGE: 15 years");
    EXPECT_EQ(lines[11], "RDAs not available for persons under 16 years of age.");
}

TEST_F(UserReportTest, AFifteenYearOldWithPersonalAllowancesGetsThemListed) {
    gUser.age = 15.0f;
    // Personal allowances lift the age limit: at 15 the report has the same 50 lines as an
    // adult's, with the blank line at index 11 and the system at 12.
    gOptions.rdaSystem = kRdaSystemPersonal;
    UserReport();
    std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines[12], "RDA SYSTEM: Personal (user defined) RDAs");
}

// One set of choices and the lines it must give. Plain 16-bit integers let a row hold numbers such
// as 7 or -1, which stand for no choice.
struct ChoiceLines {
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
    // The reports follow one another without a reset, so the fixed indexes 4 to 6 are right only
    // if each call rewrites the buffer from its first line. Numbers too high and too low both fall
    // to the last choice: frame 7 and frame -1 give "large".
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
