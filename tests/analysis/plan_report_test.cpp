// The printed plan of each kind: its header, a line per row with the amounts and the row's
// calories in their fixed columns, the total, and for meal plans the nutrients of the whole plan
// folded into one pseudo food.
#include "analysis/plan_report.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "nutrition/food_record.h"
#include "plans/plan_fixture.h"
#include "support/report_lines.h"
#include "support/typical_user.h"
#include "support/user_dialog_harness.h"
#include "user/energy_targets.h"
#include "user/rda_systems.h"
#include "user/user_record.h"

namespace {
using Lines = std::vector<std::string>;

// Checks the text that PlanToBuffer writes for day and week plans of meals and exercise, together
// with the nutrient values a meal plan leaves behind. Report sets the user, the plan kind and the
// plan in globals inside a scripted run and then calls PlanToBuffer; afterwards the tests read the
// lines through ReportLines and the nutrients from gFoodValues. Expected lines are built from
// blanks and fields at fixed columns, so a shifted amount fails the comparison. A last fixture
// swaps in a food table with very large values to test the length limit of the pseudo food's
// record.
std::string Blanks(std::size_t count) { return std::string(count, ' '); }

// A report line of 79 characters with `fields` written at their columns.
std::string At(std::initializer_list<std::pair<std::size_t, std::string>> fields) {
    // The blanks after the last field count too: a row of the report is compared at its full 79
    // characters.
    std::string line(79, ' ');
    // Replacing as many characters as the text has keeps the length at 79, provided the field ends
    // within the line. \"205.3\" at column 52 fills 52 to 56.
    for (const auto& [column, text] : fields) line.replace(column, text.size(), text);
    return line;
}

// Gives each test a directory with the food files and a way to run one report from the main
// window.
class PlanReport : public testing::Test {
protected:
    PlanReport() {
        for (const char* file : {"dietfood.dat", "catindex.dat", "cattable.dat"}) PlannerDirectory::CopyData(file);
    }
    // Writes the report of `plan` from the main window; `script` answers the messages it shows.
    static UserDialogRun Report(PlanKind kind, const PlanRecord& plan, const std::string& script = "") {
        // The callback captures by copy, so it holds its own plan and kind while the run goes on.
        return RunFromMainWindow(script, [=] {
            gUser = TypicalUser();
            // At 0.021 calories a minute for each kilogram, a day at rest costs 0.021 x 1440 =
            // 30.24 calories a kilogram. The resting rate in the exercise plans follows from this,
            // so changing it changes their expected headers.
            gMetabolicCoefficient = 0.021f;
            gPlanKind = kind;
            gPlan = plan;
            // The globals have to be set before this call, since it takes no arguments and works
            // from them.
            PlanToBuffer();
        });
    }
    static Lines Head(std::size_t count) {
        Lines lines = ReportLines();
        // The minimum keeps resize from growing the list: a report that is too short stays short
        // and does not gain empty lines.
        lines.resize(std::min(count, lines.size()));
        return lines;
    }

    // Being a member, it is constructed before the constructor's body copies the food files.
    PlannerDirectory directory;
};

// The calories are for one serving of 354 grams at 29 calories a hundred grams: 3.54 x 29 =
// 102.66. The text holds the name and, in brackets, the serving size, which the report prints in
// separate columns.
const PlanRow kBeer{"Beer light [12 fl oz]", 102.66f, {"2"}};

// Two servings are 708 grams and 205.32 calories, printed as 205.3. Ten lines come before the
// nutrients, and the gram weight counts as the first of these.
TEST_F(PlanReport, ADayMealPlanShowsItsServingsAndCaloriesThenTheNutrientsOfAllItsServings) {
    UserDialogRun run = Report(DayMealPlan, MakePlan("1 DAY MEAL PLAN", {kBeer}));
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(Head(11),
              (Lines{"QUORVIN ONE DAY MEAL PLAN for Sam", "Target Calories/day consumed: 2500", "",
                     "  FOODNAME               SERVING SIZE   #SERVINGS   #CAL",
                     At({{0, "Beer light"}, {26, "12 fl oz"}, {44, "2"}, {52, "205.3"}}), Blanks(51) + "-------",
                     Blanks(51) + "205.3 Calories", RdaSystemLine(),
                     "NUTRIENT BREAKDOWN (%RDAS) (%CAL):", std::string(33, '-'), "        Gram weight  708 gm"}));
    EXPECT_EQ(gReport.lineCount, 10 + kNutrientCount);
    EXPECT_NEAR(gFoodValues[0], 708.0f, 0.01f);
    EXPECT_NEAR(gFoodValues[1], 205.32f, 0.01f);  // 29 calories a 100 grams
    // The pseudo food carries the plan's grams and then its values for a hundred grams. The
    // comparison stops at the point after 29, so the decimals are left open.
    EXPECT_EQ(std::string(FoodStringView()).substr(0, 29), "#####,DRUV,PLAN,1,708.000,29.");
}

// One serving on Sunday and six on Saturday make seven: 7 x 354 = 2478 grams and 7 x 102.66 =
// 718.62 calories. The grams stay those of the week while the calories are divided by 7, so the
// two must not be treated alike.
TEST_F(PlanReport, AWeekMealPlansBreakdownIsADailyAverageOverTheWeeksGrams) {
    const PlanRecord plan = MakePlan("Week 1", {{"Beer light [12 fl oz]", 102.66f, {"1", "", "", "", "", "", "6"}}});
    UserDialogRun run = Report(WeekMealPlan, plan);
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(Head(10), (Lines{"QUORVIN WEEKLY MEAL PLAN for Sam", "Target Calories/day consumed: 2500",
                               Blanks(41) + "#SERVINGS PER DAY",
                               "  FOODNAME               SERV SIZE   Sun Mon Tue Wed Thu Fri Sat   #CAL",
                               At({{0, "Beer light"}, {26, "12 fl oz"}, {38, "1"}, {62, "6"}, {67, "718.6"}}),
                               Blanks(66) + "-------", Blanks(54) + "Cal/week--> 718.6", RdaSystemLine(),
                               "AVERAGE DAILY NUTRIENT BREAKDOWN (%RDAS) (%CAL):", std::string(47, '-')}));
    EXPECT_EQ(ReportLines()[10], "        Gram weight  2478 gm");  // the week's grams
    EXPECT_NEAR(gFoodValues[1], 718.62f / 7.0f, 0.02f);
}

// With no grams there is nothing to scale the nutrients by, and they have to come out as plain
// zeros. An undefined quotient would fail here, since NaN equals nothing.
TEST_F(PlanReport, APlanOfNoServingsHasNoGramsAndNoNutrients) {
    UserDialogRun run = Report(WeekMealPlan, MakePlan("Empty days", {{"Beer light [12 fl oz]", 102.66f, {}}}));
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    for (float value : gFoodValues) EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(ReportLines()[6], Blanks(54) + "Cal/week--> 0.0");
}

// The row's calories come from the plan itself, so the unknown food still counts in the total:
// 50.0 + 205.32 prints as 255.3. Its grams are unknown, which leaves the 708 of the beer, and the
// rows after it are still processed.
TEST_F(PlanReport, AFoodThatIsNotFoundAgainIsReportedAndAddsNoNutrients) {
    UserDialogRun run = Report(DayMealPlan, MakePlan("D", {{"Unicorn steak [1 oz]", 50.0f, {"1"}}, kBeer}),
                               "message \"UNICORN STEAK\" \"Unable to find a food listed in the PLAN!\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(ReportLines()[4], At({{0, "Unicorn steak"}, {26, "1 oz"}, {44, "1"}, {52, "50.0"}}));
    EXPECT_EQ(ReportLines()[7], Blanks(51) + "255.3 Calories");
    EXPECT_NEAR(gFoodValues[0], 708.0f, 0.01f);
}

// Walking takes 30 + 45 = 75 minutes at 3.48, which is 261.0, and 261.0 / 7 prints as 37.3.
// Negative minutes are shown as entered but burn 0.0. The needed exercise is 2600 - 2061 = 539.
TEST_F(PlanReport, AWeekExercisePlanShowsTheNeededExerciseAndTheDailyAverage) {
    const PlanRecord plan = MakePlan("Walks", {{"Walking 3 mph  [3.48 cal/min]", 0.0f, {"30", "", "45"}},
                                               {"Swimming leisurely  [6.48 cal/min]", 0.0f, {"", "-20"}}});
    UserDialogRun run = Report(WeekExercisePlan, plan);
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(
        ReportLines(),
        (Lines{"QUORVIN WEEKLY EXERCISE PLAN for Sam", "", "Target caloric expenditure:  2600 cal/day",
               "    Resting metabolic rate: -2061 cal/day", Blanks(28) + std::string(11, '-'),
               "       NEEDED EXERCISE---->  539 cal/day", "", Blanks(42) + "#MINUTES PER DAY",
               "  EXERCISE              RATE         Sun Mon Tue Wed Thu Fri Sat   #CAL",
               At({{0, "Walking 3 mph"}, {22, "3.48 cal/min"}, {37, "30"}, {45, "45"}, {67, "261.0"}}),
               At({{0, "Swimming leisurely"}, {22, "6.48 cal/min"}, {41, "-20"}, {67, "0.0"}}), Blanks(66) + "-------",
               Blanks(54) + "Cal/week--> 261.0", "261.0 cal / 7 days = 37.3 cal/day (average)"}));
}

// 30 minutes x 3.48 = 104.4. The count of 11 lines shows that no daily average follows the total,
// unlike in the week's plan.
TEST_F(PlanReport, ADayExercisePlanEndsWithItsTotal) {
    UserDialogRun run = Report(DayExercisePlan, MakePlan("D", {{"Walking 3 mph  [3.48 cal/min]", 0.0f, {"30"}}}));
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    const Lines lines = ReportLines();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], "  EXERCISE                   RATE        #MINUTES   #CAL");
    EXPECT_EQ(lines[8], At({{0, "Walking 3 mph"}, {26, "3.48 cal/min"}, {44, "30"}, {52, "104.4"}}));
    EXPECT_EQ(lines.back(), Blanks(51) + "104.4 Calories");
}

// The name has 27 characters and runs over column 26, where the serving size would start, so the
// size follows after one blank. The servings still begin at 38 and the calories, 5 x 10.0, at 67.
TEST_F(PlanReport, ALongNameKeepsTheAmountsAndTheTotalInTheirColumns) {
    const PlanRecord plan = MakePlan("W", {{"Abcdefghijklmnopqrstuvwxyz0 [1 cup]", 10.0f, {"2", "3"}}});
    UserDialogRun run = Report(WeekMealPlan, plan);
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(ReportLines()[4], At({{0, "Abcdefghijklmnopqrstuvwxyz0 1 cup"}, {38, "2"}, {42, "3"}, {67, "50.0"}}));
}

TEST_F(PlanReport, AnEmptyPlanHasItsHeaderAndANoughtTotal) {
    UserDialogRun run = Report(DayMealPlan, MakePlan("D"));
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(ReportLines()[5], Blanks(51) + " 0.0 Calories");
    EXPECT_EQ(gReport.lineCount, 9 + kNutrientCount);
}
}  // namespace

namespace {
// A food whose values are too wide for the pseudo record at three decimals.
class WidePlanValues : public PlanReport {
protected:
    // The base constructor has already copied the ordinary dietfood.dat, so this one is written
    // after it. The loop starts at 1 because nutrient 0 is the gram weight, given as 1000 in the
    // first part of the record.
    WidePlanValues() {
        std::string record = "00001,TEST,BIG FOOD,1 cup,1000";
        for (int n = 1; n < kNutrientCount; ++n) record += ",900000";
        WorkingDirectory::Write("dietfood.dat", record + "\r\n");
    }
};

// A serving a day is 1000 grams, ten times the hundred that 900000 refers to, hence 9.0e6. The
// last nutrient is checked because cutting the record off would lose it first; the tolerance of a
// thousandth leaves room for dropped decimals.
TEST_F(WidePlanValues, LoseDecimalsRatherThanTheLastValues) {
    UserDialogRun run =
        Report(WeekMealPlan, MakePlan("W", {{"Big food [1 cup]", 1.0f, {"1", "1", "1", "1", "1", "1", "1"}}}));
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_LE(std::strlen(gFoodString), static_cast<std::size_t>(kFoodLineMax));
    // A day's thousand grams of a food of 900000 a hundred grams, as the daily average.
    EXPECT_NEAR(gFoodValues[kNutrientCount - 1], 9.0e6f, 9.0e3f);
    EXPECT_NEAR(gFoodValues[1], 9.0e6f, 9.0e3f);
}
}  // namespace
