// The rules that keep intake, expenditure and the weekly goal consistent.
#include "user/weight_goals.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// 3500 calories a pound, so 500 a day make a pound a week.
WeightGoals Goals(int intake, int expenditure, float goal, int recommended = 2500, float resting = 2000.5f) {
    WeightGoals goals;
    goals.intake = static_cast<std::int16_t>(intake);
    goals.expenditure = static_cast<std::int16_t>(expenditure);
    goals.goal = goal;
    goals.recommended = static_cast<std::int16_t>(recommended);
    // The default resting rate has a fraction on purpose: where the expenditure is raised to it,
    // the expected figure is 2000, which shows that it is cut to a whole number.
    goals.resting = resting;
    goals.surplusPerPound = 500.0;
    return goals;
}

// One call of Recalculate: the goals before it, what the fields hold, and the three figures
// expected after it. Typed values are listed as goal, intake, expenditure, and may carry fractions
// or lie out of range.
struct RecalculationCase {
    const char* what;
    WeightGoals before;
    TypedGoals typed;
    int intake;
    int expenditure;
    float goal;
};

class RecalculationTest : public testing::TestWithParam<RecalculationCase> {};

// Recalculate compares the typed values with the stored ones in the order goal, intake,
// expenditure. The first that differs is taken as the user's change, and the remaining figures are
// worked out to fit it.
TEST_P(RecalculationTest, FollowsTheFirstChangedField) {
    const RecalculationCase& c = GetParam();
    WeightGoals goals = c.before;
    Recalculate(goals, c.typed);
    EXPECT_EQ(goals.intake, c.intake);
    EXPECT_EQ(goals.expenditure, c.expenditure);
    EXPECT_EQ(goals.goal, c.goal);
    // The recommended intake and the resting rate are inputs to the rules, so a recalculation must
    // leave them alone.
    EXPECT_EQ(goals.recommended, c.before.recommended);
    EXPECT_EQ(goals.resting, c.before.resting);
}

// A goal works from the recommended 2500. -0.3 gives 2349, not 2350, because the float lies
// slightly beyond -0.3 and the result is cut. An intake of 1000 at -1 would need an expenditure of
// 1500, below rest, so expenditure becomes 2000 and intake 1500. At -5, resting at 2000 would need
// an intake of -500; intake stops at 0 and expenditure becomes 2500. An expenditure typed above
// rest is kept even when the intake stops at 0, as with 4400 at -9.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecalculationTest,
    testing::Values(
        // goal
        RecalculationCase{"goal_loss_from_recommended", Goals(2500, 2500, 0), {-1.0, 2500, 2500}, 2000, 2500, -1.0f},
        RecalculationCase{"goal_gain", Goals(2500, 2500, 0), {1.5, 2500, 2500}, 3250, 2500, 1.5f},
        RecalculationCase{"goal_limited_below", Goals(2500, 2500, 0), {-9.5, 2500, 2500}, 0, 4500, -9.0f},
        RecalculationCase{"goal_limited_above", Goals(2500, 2500, 0), {12.0, 2500, 2500}, 7000, 2500, 9.0f},
        RecalculationCase{"goal_intake_just_zero", Goals(2500, 2500, 0), {-5.0, 2500, 2500}, 0, 2500, -5.0f},
        RecalculationCase{"goal_truncated_toward_zero", Goals(2500, 2500, 0), {-0.3, 2500, 2500}, 2349, 2500, -0.3f},
        RecalculationCase{"goal_wins_over_intake", Goals(2000, 2500, -1), {-2.0, 1234, 2500}, 1500, 2500, -2.0f},
        // intake
        RecalculationCase{"intake_raised", Goals(2000, 2500, -1), {-1.0, 2200, 2500}, 2200, 2700, -1.0f},
        RecalculationCase{"intake_fraction_truncated", Goals(2000, 2500, -1), {-1.0, 2200.9, 2500}, 2200, 2700, -1.0f},
        RecalculationCase{
            "intake_leaves_expenditure_below_rest", Goals(2000, 2500, -1), {-1.0, 1000, 2500}, 1500, 2000, -1.0f},
        RecalculationCase{"intake_negative_reads_as_zero", Goals(2000, 2500, -1), {-1.0, -50, 2500}, 1500, 2000, -1.0f},
        RecalculationCase{"intake_too_low_for_a_gain", Goals(3000, 1500, 3), {3.0, 100, 1500}, 3500, 2000, 3.0f},
        RecalculationCase{"intake_wins_over_expenditure", Goals(2000, 2500, -1), {-1.0, 2100, 9999}, 2100, 2600, -1.0f},
        RecalculationCase{
            "shown_goal_reads_back_unchanged", Goals(2349, 2500, -0.3f), {-0.3, 2000, 2500}, 2000, 2150, -0.3f},
        // expenditure
        RecalculationCase{
            "expenditure_raised_moves_intake", Goals(2000, 2500, -1), {-1.0, 2000, 2800.7}, 2300, 2800, -1.0f},
        RecalculationCase{
            "expenditure_lowered_above_rest", Goals(2000, 2500, -1), {-1.0, 2000, 2100}, 1600, 2100, -1.0f},
        RecalculationCase{"expenditure_at_rest_is_not_above_it",
                          Goals(1800, 2500, -1, 2500, 2000.0f),
                          {-1.0, 1800, 2000},
                          1500,
                          2000,
                          -1.0f},
        RecalculationCase{"expenditure_below_rest", Goals(2000, 2500, -1), {-1.0, 2000, 1800}, 1500, 2000, -1.0f},
        RecalculationCase{"expenditure_below_rest_large_loss", Goals(0, 4500, -5), {-5.0, 0, 1000}, 0, 2500, -5.0f},
        RecalculationCase{
            "expenditure_raise_lifts_intake_from_zero", Goals(0, 4500, -9), {-9.0, 0, 4600}, 100, 4600, -9.0f},
        RecalculationCase{
            "expenditure_drop_keeps_intake_at_least_zero", Goals(100, 4600, -9), {-9.0, 100, 4400}, 0, 4400, -9.0f},
        // nothing
        RecalculationCase{"nothing_changed", Goals(2000, 2500, -1), {-1.0, 2000, 2500}, 2000, 2500, -1.0f}),
    [](const testing::TestParamInfo<RecalculationCase>& test) { return std::string(test.param.what); });

// The limit is inclusive and applies to each calorie field separately. A null message means the
// entry is accepted.
TEST(WeightGoalsOutOfRange, CaloriesUpTo9999AreTakenAndTenThousandIsRefused) {
    struct Case {
        TypedGoals typed;
        const char* message;
    };
    const Case cases[] = {
        {{0.0, 9999, 9999}, nullptr},
        {{0.0, 10000, 9999}, "Calories consumed must be no more than 9999."},
        {{0.0, 9999, 10000}, "Calories expended must be no more than 9999."},
    };
    for (const Case& c : cases) {
        const char* message = OutOfRangeEntry(c.typed, false);
        // A std::string must not be built from a null pointer, so null is turned into an empty
        // string on both sides before they are compared.
        EXPECT_EQ(std::string(message ? message : ""), std::string(c.message ? c.message : ""))
            << c.typed.intake << " / " << c.typed.expenditure;
    }
}

// At 500 a day for a pound, +250 agrees with a goal of 0.5. There is no tolerance: 2001 against
// 2500 is one calorie off and already disagrees.
TEST(WeightGoalsAgree, WhenTheDailyDifferenceMakesTheGoalExactly) {
    EXPECT_TRUE(GoalsAgree(Goals(2000, 2500, -1)));
    EXPECT_TRUE(GoalsAgree(Goals(2500, 2500, 0)));
    EXPECT_TRUE(GoalsAgree(Goals(2750, 2500, 0.5f)));
    EXPECT_FALSE(GoalsAgree(Goals(2000, 2400, -1)));
    EXPECT_FALSE(GoalsAgree(Goals(2001, 2500, -1)));
}
}  // namespace
