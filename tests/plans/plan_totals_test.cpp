// The calories of a plan: servings times unit calories, minutes times rate and weight, read from
// the amount texts as their leading numbers, summed in single precision and truncated.
#include "plans/plan_totals.h"

#include <gtest/gtest.h>

#include <cstring>

#include "plan_fixture.h"
#include "plans/exercise_list.h"
#include "support/session_test.h"
#include "user/energy_targets.h"
#include "user/user_record.h"

namespace {
class PlanTotals : public SessionTest {
protected:
    PlanTotals() {
        EmptyExerciseList();
        std::strcpy(gExerciseList[0].name, "Walking");
        gExerciseList[0].rate = 0.06f;
        gUser.weight = 154.0f;
    }
};

struct AmountCase {
    const char* typed;
    int calories;  // of one row of 100 calories a serving
};

class AmountTexts : public PlanTotals, public testing::WithParamInterface<AmountCase> {};

TEST_P(AmountTexts, CountByTheirLeadingNumberAndNeverBelowNothing) {
    gPlanKind = WeekMealPlan;
    gPlan = MakePlan("W", {{"Bread [1 slice]", 100.0f, {GetParam().typed}}});
    EXPECT_EQ(SumMealCalories(0, 6), GetParam().calories) << GetParam().typed;
    EXPECT_EQ(PlanAmount(0, 0) * 100.0f, static_cast<float>(GetParam().calories));
}

INSTANTIATE_TEST_SUITE_P(Typed, AmountTexts,
                         testing::Values(AmountCase{"2x", 200}, AmountCase{"x2", 0}, AmountCase{"", 0},
                                         AmountCase{"1.5", 150}, AmountCase{" 3", 300}, AmountCase{"-2", 0},
                                         AmountCase{"-.5", 0}, AmountCase{".25", 25}, AmountCase{"999", 99900},
                                         AmountCase{"1e2", 10000}, AmountCase{"1e9", 0}, AmountCase{"9e9", 0}));

TEST_F(PlanTotals, AWeekMealPlanSumsEachDayAndTheWholeWeek) {
    gPlanKind = WeekMealPlan;
    gPlan = MakePlan("W",
                     {{"Pie [1 slice]", 250.0f, {"", "2"}}, {"Milk [1 cup]", 122.5f, {"1", "1", "", "", "", "", "3"}}});
    EXPECT_EQ(SumMealCalories(0, 0), 122);  // 122.5 truncated
    EXPECT_EQ(SumMealCalories(1, 1), 622);
    EXPECT_EQ(SumMealCalories(2, 5), 0);
    EXPECT_EQ(SumMealCalories(6, 6), 367);
    EXPECT_EQ(SumMealCalories(0, 6), 1112);
}

TEST_F(PlanTotals, RowsPastTheRowCountAddNothing) {
    gPlanKind = WeekMealPlan;
    gPlan = MakePlan("W", {{"Pie [1 slice]", 250.0f, {"1"}}, {"Hidden [1]", 1000.0f, {"9"}}});
    gPlan.rowCount = 1;
    EXPECT_EQ(SumMealCalories(0, 6), 250);
}

TEST_F(PlanTotals, ADayPlanCountsOnlyItsOneDayWhateverTheRange) {
    gPlanKind = DayMealPlan;
    gPlan = MakePlan("D", {{"Oats [1 cup]", 120.0f, {"1.5", "9", "9"}}});
    EXPECT_EQ(SumMealCalories(0, 6), 180);
    EXPECT_EQ(SumMealCalories(3, 3), 180);
}

TEST_F(PlanTotals, ExerciseMinutesBurnTheRateOfTheirExactNameForTheUsersWeight) {
    gPlanKind = WeekExercisePlan;
    gPlan = MakePlan("E", {{"Walking  [4.20 cal/min]", 0.0f, {"30", "", "45"}},
                           {"walking  [4.20 cal/min]", 0.0f, {"60"}},  // not in the list: rate 0
                           {"Walking fast  [9.99 cal/min]", 0.0f, {"60"}}});
    // 30 x 0.06 x 154 / 2.2 is 126, but the float rate is a little below 0.06: truncated, 125.
    EXPECT_EQ(SumExerciseCalories(0, 0), 125);
    EXPECT_EQ(SumExerciseCalories(0, 6), 315);  // the float sum of the two comes to 315 again
    gPlanKind = DayExercisePlan;
    EXPECT_EQ(SumExerciseCalories(2, 2), 125);
}

TEST_F(PlanTotals, RestingCaloriesAreTruncated) {
    gUser.weight = 150.0f;
    gMetabolicCoefficient = 0.021f;
    EXPECT_EQ(RestingCaloriesPerDay(), 2061);  // 0.021 x 150 x 1440 / 2.2 = 2061.8
}
}  // namespace
