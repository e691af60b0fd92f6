// The weight balance graph as the report view paints it: each day's bar around the dotted zero
// line on the scale of the user's goal and target, clamped to the graph, with its labels.
#include <algorithm>
#include <array>

#include "analysis/weight_graph.h"
#include "common/report_view_fixture.h"
#include "user/options.h"
#include "user/user_record.h"

namespace {
struct WeightCase {
    const char* name;
    int kind;
    float weightGoal;
    std::int16_t targetIntake;
    std::array<float, kWeekDays> balance;  // intake over expenditure
    int left;                              // of the column looked at
    std::vector<std::string> drawn;        // its bar and three labels
    float caloriesPerPound = 3500.0f;
};

// The graph of 800 x 580: top 48 + 2 x 16 + 3 = 83, bottom 580 - 16 - 2 = 562, height 479, the
// zero line at 83 + 239 = 322. Columns are 8 x 8 = 64 pixels wide; 3500 calories a pound.
const WeightCase kWeightCases[] = {
    // A goal of -1.0 pound gives the reference 1.0 x 2 x 3500 / 7 = 1000: 500 is 479 / 5 / 2 high.
    {"AGainingDayStandsAboveTheZeroLine",
     2,
     -1.0f,
     900,
     {500, 0, 0, 0, 0, 0, 0},
     0,
     {"rect 0 274 64 322 #800000", "text 24 324 \"SUN\"", "text 2 257 \"+500 Cal\"", "text 2 240 \"+0.14 lbs\""}},
    {"ALosingDayHangsBelowIt",
     2,
     -1.0f,
     900,
     {0, -1000, 0, 0, 0, 0, 0},
     64,
     {"rect 64 322 128 417 #008000", "text 88 419 \"MON\"", "text 66 305 \"-1000 Cal\"", "text 66 288 \"-0.29 lbs\""}},
    {"TheTotalColumnShowsTheWholeWeek",
     2,
     -1.0f,
     900,
     {500, -1000, 0, 0, 0, 0, 0},
     448,
     {"rect 448 322 512 369 #C0DCC0", "text 464 371 \"TOTAL\"", "text 450 305 \"-500 Cal\"",
      "text 450 288 \"-0.14 lbs\""}},
    {"ADayInBalanceHasNoHeight",
     2,
     -1.0f,
     900,
     {500, 0, 0, 0, 0, 0, 0},
     128,
     {"rect 128 322 192 322 #808000", "text 152 324 \"TUE\"", "text 136 305 \"+0 Cal\"", "text 130 288 \"+0.00 lbs\""}},
    // The smallest reference, 350, above 900 / 3.
    {"ATargetOf900AndNoGoalGiveTheSmallestScale",
     2,
     0.0f,
     900,
     {350, 0, 0, 0, 0, 0, 0},
     0,
     {"rect 0 226 64 322 #800000", "text 24 324 \"SUN\"", "text 2 209 \"+350 Cal\"", "text 2 192 \"+0.10 lbs\""}},
    {"AHighTargetIntakeSetsTheScale",
     2,
     0.0f,
     3000,
     {500, 0, 0, 0, 0, 0, 0},
     0,
     {"rect 0 274 64 322 #800000", "text 24 324 \"SUN\"", "text 2 257 \"+500 Cal\"", "text 2 240 \"+0.14 lbs\""}},
    // Reference 10 x 2 x 500 = 10000; a week of more than 10 x 500 halves the bars.
    {"AWeekBeyondTenTimesAPoundADayHalvesTheBars",
     2,
     -10.0f,
     900,
     {6000, 0, 0, 0, 0, 0, 0},
     0,
     {"rect 0 293 64 322 #800000", "text 24 324 \"SUN\"", "text 2 276 \"+6000 Cal\"", "text 2 259 \"+1.71 lbs\""}},
    {"ABarTallerThanTheGraphStopsAtItsTop",
     2,
     0.0f,
     900,
     {3000, -3000, 0, 0, 0, 0, 0},
     0,
     {"rect 0 83 64 322 #800000", "text 24 324 \"SUN\"", "text 2 66 \"+3000 Cal\"", "text 2 49 \"+0.86 lbs\""}},
    {"ABarDeeperThanTheGraphStopsFiveAboveItsBottom",
     2,
     0.0f,
     900,
     {3000, -3000, 0, 0, 0, 0, 0},
     64,
     {"rect 64 322 128 557 #008000", "text 88 559 \"MON\"", "text 66 305 \"-3000 Cal\"", "text 66 288 \"-0.86 lbs\""}},
    // Twice as wide as a week's column and in the middle of the window: (800 - 128) / 2 = 336.
    {"TheDaysAnalysisHasOneColumnInTheMiddle",
     1,
     -1.0f,
     900,
     {-500, 9000, 9000, 9000, 9000, 9000, 9000},
     336,
     {"rect 336 322 464 369 #800000", "text 344 371 \"ONE DAY\"", "text 344 305 \"-500 Cal\"",
      "text 344 288 \"-0.14 lbs\""}},
    // 2800 calories a pound: the reference is 1.0 x 2 x 400 = 800, so 560 is 479 / 5 x 0.7 high.
    {"ThePoundsAndTheScaleFollowTheCaloriesPerPoundOption",
     2,
     -1.0f,
     900,
     {560, 0, 0, 0, 0, 0, 0},
     0,
     {"rect 0 254 64 322 #800000", "text 24 324 \"SUN\"", "text 2 237 \"+560 Cal\"", "text 2 220 \"+0.20 lbs\""},
     2800.0f},
};

class WeightGraphTest : public ReportViewTest, public testing::WithParamInterface<WeightCase> {};

TEST_P(WeightGraphTest, BarAndLabelsStandWhereTheBalanceAndTheScalePutThem) {
    const WeightCase& c = GetParam();
    PlannerRun run = Run("dump paint\n", ShownReport{1101, c.kind, 0}, [&c] {
        gOptions.caloriesPerPound = c.caloriesPerPound;
        gUser.weightGoal = c.weightGoal;
        gUser.targetIntake = c.targetIntake;
        for (int day = 0; day < kWeekDays; ++day) {
            gDayExpenditure[day] = 2000.0f;
            gDayIntake[day] = 2000.0f + c.balance[day];
        }
    });
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    std::vector<std::string> paint = Lines(run.output);
    std::string bar = "rect " + std::to_string(c.left) + " ";
    auto found =
        std::find_if(paint.begin(), paint.end(), [&](const std::string& line) { return line.starts_with(bar); });
    ASSERT_GE(paint.end() - found, 4) << run.output;
    EXPECT_EQ(std::vector<std::string>(found, found + 4), c.drawn) << run.output;
    EXPECT_EQ(paint.back(), "line 0 322 800 322 dot");
    // The titles, the band's line, four calls a column and the zero line.
    std::size_t columns = c.kind == 1 ? 1 : 8;
    EXPECT_EQ(paint.size(), 3 + 4 * columns + 1) << run.output;
}

INSTANTIATE_TEST_SUITE_P(WeightGraph, WeightGraphTest, testing::ValuesIn(kWeightCases),
                         [](const testing::TestParamInfo<WeightCase>& test) { return std::string(test.param.name); });
}  // namespace
