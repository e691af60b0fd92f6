// Calories at rest, the recommended intake and the ideal weight range.
#include "user/energy_targets.h"

#include <gtest/gtest.h>

#include <string>

#include "support/working_directory.h"
#include "user/user_record.h"

namespace {
// The four inputs the calorie tests vary. The code under test takes no arguments and reads the
// user and the coefficient from globals, so a Profile counts only once UseProfile has copied it
// there.
struct Profile {
    std::int16_t category;
    std::int16_t activity;
    float weight;
    float age;
};

// Replaces the whole user record before setting the four fields, so nothing an earlier case stored
// carries over. The coefficient is a separate global and is rewritten on each call for the same
// reason.
void UseProfile(const Profile& profile, float coefficient = 0.021f) {
    gUser = UserRecord{};
    gUser.category = profile.category;
    gUser.activity = profile.activity;
    gUser.weight = profile.weight;
    gUser.age = profile.age;
    gMetabolicCoefficient = coefficient;
}

// Weight is in pounds and is divided by 2.2 for kilograms: 0.021 * 150 / 2.2 * 1440 minutes =
// 2061.818.
TEST(RestingMetabolicRate, CoefficientTimesKilogramsTimesMinutesOfADay) {
    struct Case {
        float coefficient;
        float weight;
        float expected;
    };
    // The cases run from weight 0, which must give 0, to 999. The tolerance of 0.05 absorbs float
    // rounding, which grows with the result.
    for (Case c : {Case{0.021f, 150.0f, 2061.818f}, Case{0.021f, 100.0f, 1374.545f}, Case{0.01414f, 200.0f, 1851.055f},
                   Case{0.02786f, 999.0f, 18217.4f}, Case{0.021f, 0.0f, 0.0f}}) {
        UseProfile({CategoryMale, ActivityLight, c.weight, 30.0f}, c.coefficient);
        EXPECT_NEAR(RestingMetabolicRate(), c.expected, 0.05f) << c.coefficient << " " << c.weight;
    }
}

struct IntakeCase {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* what;
    Profile profile;
    float coefficient;
    int expected;
};

class RecommendedIntakeTest : public testing::TestWithParam<IntakeCase> {};

TEST_P(RecommendedIntakeTest, FollowsCategoryActivityWeightAndAge) {
    const IntakeCase& c = GetParam();
    UseProfile(c.profile, c.coefficient);
    EXPECT_EQ(RecommendedIntake(), c.expected);
}

// For adults the expected figure is weight times a factor for sex and activity: 16, 17, 21 and 26
// for men, 14, 15, 18 and 22 for women, so 150 pounds at moderate activity gives 21 * 150 = 3150.
// Fractions are cut, not rounded: 21 * 150.9 = 3168.9 gives 3168. Up to and including age 14 a
// figure by age replaces that product, and -1 lands in the youngest band. The resting rate is a
// floor for both: at age 2 and 100 pounds, 1374 beats 1100. An activity outside the four gives 0
// whatever the age.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecommendedIntakeTest,
    testing::Values(
        IntakeCase{"male_sedentary", {CategoryMale, ActivitySedentary, 150, 30}, 0.021f, 2400},
        IntakeCase{"male_light", {CategoryMale, ActivityLight, 150, 30}, 0.021f, 2550},
        IntakeCase{"male_moderate", {CategoryMale, ActivityModerate, 150, 30}, 0.021f, 3150},
        IntakeCase{"male_vigorous", {CategoryMale, ActivityVigorous, 150, 30}, 0.021f, 3900},
        IntakeCase{"female_sedentary", {CategoryFemale, ActivitySedentary, 100, 30}, 0.021f, 1400},
        IntakeCase{"female_sedentary_light_weight", {CategoryFemale, ActivitySedentary, 80, 30}, 0.021f, 1120},
        IntakeCase{"female_light", {CategoryFemale, ActivityLight, 120, 30}, 0.021f, 1800},
        IntakeCase{"female_vigorous", {CategoryFemale, ActivityVigorous, 100, 30}, 0.021f, 2200},
        IntakeCase{"pregnant_as_female", {CategoryPregnant, ActivityModerate, 120, 30}, 0.021f, 2160},
        IntakeCase{"lactating_as_female", {CategoryLactatingSecondHalf, ActivityVigorous, 120, 30}, 0.021f, 2640},
        IntakeCase{"weight_product_truncated", {CategoryMale, ActivityModerate, 150.9f, 30}, 0.021f, 3168},
        IntakeCase{"resting_rate_above_product", {CategoryFemale, ActivitySedentary, 100, 30}, 0.02786f, 1823},
        IntakeCase{"activity_above_range", {CategoryMale, 4, 150, 30}, 0.021f, 0},
        IntakeCase{"activity_below_range_even_for_a_child", {CategoryMale, -1, 150, 2}, 0.021f, 0},
        IntakeCase{"age_3", {CategoryMale, ActivityVigorous, 30, 3}, 0.021f, 1100},
        IntakeCase{"age_3_and_a_half", {CategoryFemale, ActivityVigorous, 30, 3.5f}, 0.021f, 1600},
        IntakeCase{"age_6", {CategoryFemale, ActivitySedentary, 30, 6}, 0.021f, 1600},
        IntakeCase{"age_10", {CategoryMale, ActivitySedentary, 30, 10}, 0.021f, 2200},
        IntakeCase{"age_14_male", {CategoryMale, ActivitySedentary, 60, 14}, 0.021f, 2800},
        IntakeCase{"age_14_female", {CategoryFemale, ActivitySedentary, 60, 14}, 0.021f, 2300},
        IntakeCase{"age_14_and_a_half_by_weight", {CategoryMale, ActivitySedentary, 60, 14.5f}, 0.021f, 960},
        IntakeCase{"child_resting_rate_still_wins", {CategoryMale, ActivitySedentary, 100, 2}, 0.021f, 1374},
        IntakeCase{"no_user_marker_age", {CategoryMale, ActivityLight, 40, -1}, 0.021f, 1100}),
    [](const testing::TestParamInfo<IntakeCase>& test) { return std::string(test.param.what); });

// GoogleTest builds a new fixture for each test, so every test begins with its own working
// directory and a reset user, and sees only the wtable.dat it puts there itself.
class IdealWeightRangeTest : public testing::Test {
protected:
    void SetUp() override { gUser = UserRecord{}; }

    static void UseBody(std::int16_t category, float height, std::int16_t frame) {
        gUser.category = category;
        gUser.height = height;
        gUser.frameSize = frame;
    }

    // The answer and the text, or "none" when the answer is 0 and the text is empty.
    static std::string Range(std::int16_t category, float height, std::int16_t frame) {
        UseBody(category, height, frame);
        // Starts non-empty so that an answer of 0 which fails to clear the text shows up as a
        // mismatch instead of passing as "none".
        std::string out = "left over";
        int answer = IdealWeightRange(out);
        if (answer == 0) {
            return out.empty() ? "none" : "answered 0 with \"" + out + "\"";
        }
        return answer == 1 ? out : "answered " + std::to_string(answer);
    }

    WorkingDirectory directory;
};

// Runs against the real data file, so a change to the shipped table can break these expectations
// without any change to the code.
TEST_F(IdealWeightRangeTest, ShippedTableByHeightFrameAndSex) {
    WorkingDirectory::CopyData("wtable.dat");
    struct Case {
        std::int16_t category;
        float height;
        std::int16_t frame;
        const char* expected;
    };
    // Men have rows for 61 to 75 inches and women for 57 to 71. A fraction is dropped to find the
    // row, so 61.9 uses row 61, but the upper limit applies to the full height: 75.5 gives
    // nothing, though 75 has a row. Both lactating categories use the women's rows, while pregnant
    // and reset users get no range.
    for (Case c :
         {Case{CategoryMale, 61, FrameSmall, "128-134"}, Case{CategoryMale, 61, FrameMedium, "131-141"},
          Case{CategoryMale, 61, FrameLarge, "138-150"}, Case{CategoryMale, 68, FrameMedium, "148-160"},
          Case{CategoryMale, 75, FrameLarge, "181-207"}, Case{CategoryMale, 61.9f, FrameSmall, "128-134"},
          Case{CategoryFemale, 57, FrameSmall, "102-111"}, Case{CategoryFemale, 71, FrameLarge, "158-179"},
          Case{CategoryLactatingFirstHalf, 64, FrameMedium, "127-141"},
          Case{CategoryLactatingSecondHalf, 60, FrameLarge, "125-140"}, Case{CategoryMale, 60.9f, FrameMedium, "none"},
          Case{CategoryMale, 75.5f, FrameMedium, "none"}, Case{CategoryMale, 76, FrameMedium, "none"},
          Case{CategoryFemale, 56, FrameSmall, "none"}, Case{CategoryFemale, 72, FrameSmall, "none"},
          Case{CategoryPregnant, 64, FrameMedium, "none"}, Case{CategoryReset, 64, FrameMedium, "none"},
          Case{CategoryMale, 68, 3, "none"}, Case{CategoryMale, -1, FrameMedium, "none"}}) {
        EXPECT_EQ(Range(c.category, c.height, c.frame), c.expected)
            << "category " << c.category << ", " << c.height << " inches, frame " << c.frame;
    }
}

TEST_F(IdealWeightRangeTest, AMissingTableGivesNoRange) { EXPECT_EQ(Range(CategoryMale, 68, FrameMedium), "none"); }

// Rows are found by counting pieces of at most 38 characters, not by the height printed in them.
TEST_F(IdealWeightRangeTest, LinesLongerThan38CharactersCountTwice) {
    std::string first = " 61128-134 131-141 138-150";
    // Pads the 26 characters of the row to exactly 38, so the text appended next begins a second
    // piece on the same line.
    first.resize(38, ' ');
    WorkingDirectory::Write("wtable.dat", first + " 62111-111 222-222 333-333\n 62130-136 133-143 140-153\n");
    EXPECT_EQ(Range(CategoryMale, 61, FrameSmall), "128-134");
    EXPECT_EQ(Range(CategoryMale, 62, FrameMedium), "222-222");
    // The third piece is the file's second line. It answers for 63 inches although it is labelled
    // 62.
    EXPECT_EQ(Range(CategoryMale, 63, FrameLarge), "140-153");
}

// Only the requested column has to be intact, and a damaged row does not shift the rows after it.
TEST_F(IdealWeightRangeTest, DamagedLinesGiveNoRange) {
    using namespace std::string_literals;
    // The s suffix covers the whole joined literal and keeps its length. As a plain C string the
    // text would end at the first zero byte and lose the row for 65.
    WorkingDirectory::Write("wtable.dat",
                            " 61128-134 131\n"                               // cut short in the medium column
                            " 62130-136 1x3-143 140-153\n"                   // text in a number
                            " 63132-138 135-145 142-15\n"                    // large column one short
                            " 64134-140\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\n"s  // bytes after a terminator
                            " 65136-142 139-151 146-164\n");
    EXPECT_EQ(Range(CategoryMale, 61, FrameSmall), "128-134");
    EXPECT_EQ(Range(CategoryMale, 61, FrameMedium), "none");
    // The large column starts at offset 19, beyond the end of this 14-character line.
    EXPECT_EQ(Range(CategoryMale, 61, FrameLarge), "none");
    EXPECT_EQ(Range(CategoryMale, 62, FrameMedium), "none");
    EXPECT_EQ(Range(CategoryMale, 62, FrameLarge), "140-153");
    EXPECT_EQ(Range(CategoryMale, 63, FrameLarge), "none");
    EXPECT_EQ(Range(CategoryMale, 64, FrameMedium), "none");
    EXPECT_EQ(Range(CategoryMale, 65, FrameLarge), "146-164");
}

TEST_F(IdealWeightRangeTest, ATableThatEndsEarlyGivesNoRange) {
    WorkingDirectory::Write("wtable.dat", " 61128-134 131-141 138-150\n 62130-136 133-143 140-153");
    // The last row is read even though no newline follows it.
    EXPECT_EQ(Range(CategoryMale, 62, FrameLarge), "140-153");
    EXPECT_EQ(Range(CategoryMale, 63, FrameSmall), "none");
    // The women's rows are not at the top of the file, so two lines are too few to reach the one
    // for 57.
    EXPECT_EQ(Range(CategoryFemale, 57, FrameSmall), "none");
    WorkingDirectory::Write("wtable.dat", "");
    EXPECT_EQ(Range(CategoryMale, 61, FrameSmall), "none");
}
}  // namespace
