// The weight analysis from plans put in gPlan as the plan files would leave them: the day totals,
// the report's lines and the verdict on the weekly goal.
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/weight_graph.h"
#include "analysis/weight_report.h"
#include "analysis/weight_totals.h"
#include "analysis/weight_verdict.h"
#include "common/report.h"
#include "plans/exercise_list.h"
#include "plans/plan_table.h"
#include "support/report_lines.h"
#include "support/session_test.h"
#include "support/typical_user.h"
#include "user/energy_targets.h"
#include "user/options.h"

namespace {
// Feeds plans through the weight analysis and compares the results with figures worked out by
// hand. PutPlan fills gPlan, AddPlannedIntake and AddPlannedExpenditure turn it into the day
// arrays and a WeightSums, and WriteWeightReport prints from those. Meals and exercises share the
// one gPlan, so a plan has to be added up before the next one replaces it. WeightVerdict takes its
// two numbers as arguments and is tested apart from the session, at the edges where its wording
// changes.
struct Row {
    const char* text;
    // Calories in one unit of a food. Exercise rows pass 0, because their calories come from the
    // rate in gExerciseList and the user's weight.
    float unitCalories;
    std::vector<const char*> amounts;  // Sunday first
};

// Replaces the whole plan rather than adding to it. The copies stop one byte short of the field,
// so the last byte stays as ClearPlan left it. Days missing from a short amounts list also stay as
// cleared: {"2"} sets Sunday alone. Nothing here checks bounds, so callers keep rows and days
// within gPlan's arrays.
void PutPlan(const char* name, std::initializer_list<Row> rows) {
    ClearPlan();
    std::strncpy(gPlan.name, name, sizeof gPlan.name - 1);
    for (const Row& row : rows) {
        int r = gPlan.rowCount++;
        std::strncpy(gPlan.rowText[r], row.text, sizeof gPlan.rowText[r] - 1);
        gPlan.unitCalories[r] = row.unitCalories;
        for (std::size_t day = 0; day < row.amounts.size(); ++day) {
            std::strncpy(gPlan.amount[r][day], row.amounts[day], sizeof gPlan.amount[r][day] - 1);
        }
    }
}

// A user of 154 pounds (70 kilograms) burns 0.02 x 70 x 1440 = 2016 calories a day at rest.
class WeightAnalysisTest : public SessionTest {
protected:
    // The whole record is assigned first, since assigning it later would overwrite the weight and
    // goal set here. The exercise name has to match the plan row's text in front of its bracket
    // for the minutes to count.
    WeightAnalysisTest() {
        gUser = TypicalUser("Sam");
        gUser.weight = 154.0f;
        gUser.weightGoal = 1.0f;
        gMetabolicCoefficient = 0.02f;
        std::strncpy(gExerciseList[0].name, "Walking", sizeof gExerciseList[0].name);
        gExerciseList[0].rate = 0.05f;  // 0.05 x 70 = 3.5 calories a minute
    }

    // The day totals are globals, so they are cleared before anything is added. Intake must be
    // added before the second PutPlan wipes the meals; sums carries both halves to the report. On
    // Sunday 6 x 400 + 2 x 150 gives 2700, on Saturday "1x" counts as 1 and gives 2550, and on
    // Tuesday "x2" counts as nothing and leaves 2400.
    void Analyse(WeightPeriod period) {
        WeightSums sums;
        ClearDayTotals();
        PutPlan("Week meals", {{"Apple [1 medium]", 400.0f, {"6", "6", "6", "6", "6", "6", "6"}},
                               {"Bread [1 slice]", 150.0f, {"2", "", "x2", "", "", "", "1x"}}});
        AddPlannedIntake(period, sums);
        // Juggling is no longer in the exercise list: its minutes burn nothing beyond rest.
        PutPlan("Week moves",
                {{"Walking  [3.50 cal/min]", 0.0f, {"", "60"}}, {"Juggling  [1.00 cal/min]", 0.0f, {"30"}}});
        AddPlannedExpenditure(period, sums);
        WriteWeightReport(period, sums);
    }
};

// Monday's 60 minutes of walking add 210 to the resting 2016, giving 2226. Sunday's 30 minutes of
// juggling leave 2016, so the rate written in the row's text is not used. The week nets 17250 -
// 14322 = 2928 calories, and 2928 / 3500 = 0.84 pounds falls short of 0.93 of the goal of 1.0,
// hence the verdict.
TEST_F(WeightAnalysisTest, AWeekSetsEachDaysIntakeAgainstItsExerciseAndRestAndJudgesTheGoal) {
    Analyse(WeightPeriod::Week);
    // No wtable.dat in the working directory: the range is empty.
    EXPECT_EQ(ReportLines(), (std::vector<std::string>{
                                 "WEEKLY WEIGHT ANALYSIS FOR: Sam",
                                 "",
                                 "CURRENT WEIGHT: 154 pounds",
                                 "RECOMMENDED WEIGHT RANGE:  pounds",
                                 "",
                                 "TARGET CAL/DAY INTAKE: 2500",
                                 "TARGET CAL/DAY EXPEDITURE: 2600",
                                 "WEIGHT CHANGE GOAL: +1.0",
                                 "",
                                 " WEEKDAY     CAL INTAKE   CAL EXPENDED   NET CAL   WEIGHT CHANGE",
                                 " -------     ----------   ------------   -------   -------------",
                                 "Sunday:         2700          2016         +684     +0.20 pounds",
                                 "Monday:         2400          2226         +174     +0.05 pounds",
                                 "Tuesday:        2400          2016         +384     +0.11 pounds",
                                 "Wednesday:      2400          2016         +384     +0.11 pounds",
                                 "Thursday:       2400          2016         +384     +0.11 pounds",
                                 "Friday:         2400          2016         +384     +0.11 pounds",
                                 "Saturday:       2550          2016         +534     +0.15 pounds",
                                 "",
                                 "WEEK AVERAGE:   2464          2046         +418     +0.12 pounds",
                                 "WEEK TOTALS:   17250         14322        +2928     +0.84 pounds",
                                 "",
                                 "With this meal plan and exercise plan, you will FAIL",
                                 "to gain the weight specified in your weight change goal.",
                             }));
    // The day arrays outlive the report: the weight graph takes its bars from the same globals, so
    // they are checked apart from the printed text.
    EXPECT_FLOAT_EQ(gDayIntake[0], 2700.0f);
    EXPECT_FLOAT_EQ(gDayExpenditure[1], 2226.0f);
    EXPECT_FLOAT_EQ(gDayIntake[6], 2550.0f);
}

// Both plans have Monday amounts, yet slot 1 stays at the zero ClearDayTotals gave it. The eleven
// heading lines are those of the week's report but for the title; the twelfth is the day itself,
// with no average, totals or verdict after it.
TEST_F(WeightAnalysisTest, ADayTakesOnlyTheFirstDaySlotAndEndsAfterItsLine) {
    Analyse(WeightPeriod::Day);
    std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "DAY'S WEIGHT ANALYSIS FOR: Sam");
    EXPECT_EQ(lines[11], "ONE DAY:        2700          2016         +684     +0.20 pounds");
    EXPECT_FLOAT_EQ(gDayIntake[1], 0.0f);
    EXPECT_FLOAT_EQ(gDayExpenditure[1], 0.0f);
}

// The table has to be in the working directory before the report is written. The expected line is
// built from what IdealWeightRange returns, so the test does not depend on the figures in the
// table.
TEST_F(WeightAnalysisTest, ARangeFromTheWeightTableIsPrinted) {
    directory.CopyData("wtable.dat");
    Analyse(WeightPeriod::Day);
    std::string range;
    ASSERT_EQ(IdealWeightRange(range), 1);
    EXPECT_EQ(ReportLines()[3], "RECOMMENDED WEIGHT RANGE: " + range + " pounds");
}

// Rest is added per day and not per exercise row, so a plan with no rows still gives seven days of
// 2016, or 14112 for the week.
TEST_F(WeightAnalysisTest, AnEmptyExercisePlanStillBurnsTheRestingCalories) {
    WeightSums sums;
    PutPlan("Nothing", {});
    AddPlannedExpenditure(WeightPeriod::Week, sums);
    for (float expenditure : gDayExpenditure) EXPECT_FLOAT_EQ(expenditure, 2016.0f);
    EXPECT_FLOAT_EQ(sums.expenditure, 7 * 2016.0f);
}

// A sum that takes in a NaN stays NaN, so one such row would spoil both the day and the total.
// Only the bread is left: 2 x 150 = 300.
TEST_F(WeightAnalysisTest, ARowWhoseCaloriesAreNoNumberAddsNothing) {
    WeightSums sums;
    PutPlan("Damaged", {{"Apple [1 medium]", std::nanf(""), {"2"}}, {"Bread [1 slice]", 150.0f, {"2"}}});
    AddPlannedIntake(WeightPeriod::Day, sums);
    EXPECT_FLOAT_EQ(gDayIntake[0], 300.0f);
    EXPECT_FLOAT_EQ(sums.intake, 300.0f);
}

TEST_F(WeightAnalysisTest, EachDaysChangeAndTheWeeksFollowTheCaloriesPerPoundOption) {
    gOptions.caloriesPerPound = 3000.0f;
    Analyse(WeightPeriod::Week);
    std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[11], "Sunday:         2700          2016         +684     +0.23 pounds");
    EXPECT_EQ(lines[20], "WEEK TOTALS:   17250         14322        +2928     +0.98 pounds");
}

// Only the last of the seven slots is filled, so a loop ending a day early would show. 10 x 700 =
// 7000 is eaten, and 140 x 3.5 = 490 on top of 2016 makes 2506. The average divides by all seven
// days, empty ones included: 7000 / 7 = 1000 and 14602 / 7 = 2086.
TEST_F(WeightAnalysisTest, SaturdayCountsInTheWeekAverageAndTotals) {
    WeightSums sums;
    ClearDayTotals();
    PutPlan("Saturday feast", {{"Apple [1 medium]", 700.0f, {"", "", "", "", "", "", "10"}}});
    AddPlannedIntake(WeightPeriod::Week, sums);
    PutPlan("Saturday walk", {{"Walking  [3.50 cal/min]", 0.0f, {"", "", "", "", "", "", "140"}}});
    AddPlannedExpenditure(WeightPeriod::Week, sums);
    WriteWeightReport(WeightPeriod::Week, sums);
    std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[17], "Saturday:       7000          2506        +4494     +1.28 pounds");
    EXPECT_EQ(lines[19], "WEEK AVERAGE:   1000          2086        -1086     -0.31 pounds");
    EXPECT_EQ(lines[20], "WEEK TOTALS:    7000         14602        -7602     -2.17 pounds");
}

struct VerdictCase {
    // Pounds a week; the sign picks the wording: negative to lose, zero to hold, positive to gain.
    float goal;
    float weekChange;
    const char* lastLine;
};

class WeightVerdictTest : public testing::TestWithParam<VerdictCase> {};

// Calling back() on an empty span is undefined, so emptiness has to stop the test first.
TEST_P(WeightVerdictTest, TheChangeAgainstTheGoalPicksItsLines) {
    std::span<const std::string_view> lines = WeightVerdict(GetParam().goal, GetParam().weekChange);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), GetParam().lastLine);
}

// With a goal other than zero the change is judged as a share of it: 1.10 of the goal is too much
// and 0.90 too little. A zero goal allows no share, so a fixed band applies, with 0.33 inside it
// and -0.34 outside. A NaN change ends in the failing verdict. 6.6875 and 5.8125 are exact in
// binary, so the inputs sit right on the bounds.
INSTANTIATE_TEST_SUITE_P(
    WeightAnalysis, WeightVerdictTest,
    testing::Values(VerdictCase{-1.0f, -1.0f, "track to achieve your weight loss goal. Good luck!"},
                    VerdictCase{-1.0f, -1.10f, "goal! If this is your intention, congratulations."},
                    VerdictCase{-1.0f, -0.90f, "you to meet you weight loss goal. Try again!"},
                    VerdictCase{-1.0f, 0.5f, "you to meet you weight loss goal. Try again!"},
                    VerdictCase{0.0f, 0.33f, "succeed in maintaining a fairly constant weight."},
                    VerdictCase{0.0f, -0.34f, "FAIL to maintain a constant weight."},
                    VerdictCase{1.0f, 1.0f, "succeed in gaining the weight you desire."},
                    VerdictCase{1.0f, 1.2f, "more weight than you stated in your weight change goal."},
                    VerdictCase{1.0f, 0.5f, "to gain the weight specified in your weight change goal."},
                    VerdictCase{1.0f, -1.0f, "to gain the weight specified in your weight change goal."},
                    VerdictCase{1.0f, std::nanf(""), "to gain the weight specified in your weight change goal."},
                    VerdictCase{0.0f, std::nanf(""), "FAIL to maintain a constant weight."},
                    // Exactly 1.07 and 0.93 of the goal: each bound belongs to the side beyond it.
                    VerdictCase{-6.25f, -6.6875f, "goal! If this is your intention, congratulations."},
                    VerdictCase{-6.25f, -5.8125f, "you to meet you weight loss goal. Try again!"},
                    VerdictCase{6.25f, 6.6875f, "more weight than you stated in your weight change goal."},
                    VerdictCase{6.25f, 5.8125f, "to gain the weight specified in your weight change goal."}));

// The table above compares last lines only; this pins the opening line and the count for a loss of
// twice the goal.
TEST(WeightVerdict, LosingMoreThanTheGoalTakesThreeLines) {
    EXPECT_EQ(WeightVerdict(-1.0f, -2.0f).size(), 3u);
    EXPECT_EQ(WeightVerdict(-1.0f, -2.0f).front(), "With this meal plan and exercise plan, you will lose");
}
}  // namespace
