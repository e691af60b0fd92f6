// The nutrient bar chart as the report view paints it: bar heights against the allowances, the
// clamps, the labels and where each column goes when the chart scrolls.
#include <algorithm>

#include "common/report_view_fixture.h"
#include "nutrition/food_record.h"
#include "user/rdas.h"

namespace {
struct Nutrient {
    int index;
    float amount;
    float allowance;
};

// The chart of 800 x 580: top 48 + 2 x 16 + 3 = 83, base 580 - 16 - 2 = 562, height 479, the
// 100 % line at 83 + 239 = 322. Columns are 6 x 8 = 48 pixels wide.
class NutrientGraphTest : public ReportViewTest {
protected:
    PlannerRun Paint(const std::string& script, std::vector<Nutrient> nutrients, float calories = 0.0f) {
        return Run(script, ShownReport{1101, 0, 0}, [nutrients, calories] {
            gFoodValues.fill(0.0f);
            gRdas.fill(0.0f);
            gFoodValues[1] = calories;
            for (const Nutrient& n : nutrients) {
                gFoodValues[n.index] = n.amount;
                gRdas[n.index] = n.allowance;
            }
        });
    }

    // The lines a column drew, from its bar on.
    static std::vector<std::string> Column(const std::vector<std::string>& paint, int left, std::size_t count) {
        std::string bar = "rect " + std::to_string(left) + " ";
        auto found =
            std::find_if(paint.begin(), paint.end(), [&](const std::string& line) { return line.starts_with(bar); });
        if (found == paint.end()) return {};
        return std::vector<std::string>(found, found + std::min<std::ptrdiff_t>(count, paint.end() - found));
    }
};

struct ColumnCase {
    const char* name;
    std::vector<Nutrient> nutrients;
    float calories;
    int left;  // of the column looked at
    std::vector<std::string> drawn;
};

const ColumnCase kColumnCases[] = {
    {"ExactlyTheAllowanceEndsOnTheHundredPercentLine",
     {{2, 50.0f, 50.0f}},
     0.0f,
     48,
     {"rect 48 322 96 562 #008000", "text 56 564 \"Prot\"", "text 52 305 \"50.0gm\"", "text 56 288 \"100%\""}},
    {"TwiceTheAllowanceOrMoreStopsAtTheChartTopWithItsTruePercentage",
     {{2, 150.0f, 50.0f}},
     0.0f,
     48,
     {"rect 48 83 96 562 #008000", "text 56 564 \"Prot\"", "text 52 66 \"150gm\"", "text 56 49 \"300%\""}},
    {"NothingOfAnAllowanceIsStillFivePixelsHigh",
     {{2, 0.0f, 50.0f}},
     0.0f,
     48,
     {"rect 48 557 96 562 #008000", "text 56 564 \"Prot\"", "text 52 540 \"0.00gm\"", "text 56 523 \"0.0%\""}},
    {"ANegativeAmountIsFivePixelsHighAndItsLongLabelStartsAtTheLeftEdge",
     {{2, -5.0f, 50.0f}},
     0.0f,
     48,
     {"rect 48 557 96 562 #008000", "text 56 564 \"Prot\"", "text 48 540 \"-5.00gm\"", "text 56 523 \"-10.0%\""}},
    // 30 gm x 3.92 of 500 calories is 23.52 % of them, 39.2 % of an allowance of 60 %.
    {"CarbohydratesAreAShareOfTheCalories",
     {{3, 30.0f, 60.0f}},
     500.0f,
     96,
     {"rect 96 468 144 562 #808000", "text 104 564 \"Carb\"", "text 100 451 \"30.0gm\"", "text 104 434 \"39.2%\""}},
    {"CarbohydratesWithoutCaloriesArePlainAmounts",
     {{3, 30.0f, 60.0f}},
     0.0f,
     96,
     {"rect 96 442 144 562 #808000", "text 104 564 \"Carb\"", "text 100 425 \"30.0gm\"", "text 104 408 \"50.0%\""}},
    {"FatsHaveNineCaloriesAGram",
     {{4, 30.0f, 30.0f}},
     900.0f,
     144,
     {"rect 144 322 192 562 #000080", "text 152 564 \"TFat\"", "text 148 305 \"30.0gm\"", "text 152 288 \"100%\""}},
    {"APercentageBeyond9999StartsAtTheLeftEdge",
     {{2, 100.0f, 0.005f}},
     0.0f,
     48,
     {"rect 48 83 96 562 #008000", "text 56 564 \"Prot\"", "text 52 66 \"100gm\"", "text 48 49 \"2000000%\""}},
    {"Column16HasTheColourOfColumn0",
     {{17, 100.0f, 400.0f}},
     0.0f,
     768,
     {"rect 768 502 816 562 #800000", "text 776 564 \"Fola\"", "text 772 485 \"100mcg\"", "text 776 468 \"25.0%\""}},
    {"CaloriesAreColumn0",
     {{1, 100.0f, 2000.0f}},
     100.0f,
     0,
     {"rect 0 550 48 562 #800000", "text 8 564 \" Cal\"", "text 4 533 \"100Cal\"", "text 8 516 \"5.0%\""}},
    // Without an allowance: a box in the window's colour, the amount and no percentage.
    {"TwelvePointThreeMilligrams",
     {{9, 12.345f, 0.0f}},
     0.0f,
     384,
     {"rect 384 557 432 562 #FFFFFF", "text 392 564 \"Phyt\"", "text 388 540 \"12.3mg\"",
      "rect 432 557 480 562 #FFFFFF"}},
    {"HalfAMicrogramHasTwoDecimals",
     {{13, 0.5f, 0.0f}},
     0.0f,
     576,
     {"rect 576 557 624 562 #FFFFFF", "text 584 564 \" B12\"", "text 576 540 \"0.50mcg\"",
      "rect 624 557 672 562 #FFFFFF"}},
    {"AHundredAndMoreHaveNoDecimals",
     {{14, 250.0f, -1.0f}},
     0.0f,
     624,
     {"rect 624 557 672 562 #FFFFFF", "text 632 564 \"  C\"", "text 628 540 \"250mg\"",
      "rect 672 557 720 562 #FFFFFF"}},
};

class NutrientColumnTest : public NutrientGraphTest, public testing::WithParamInterface<ColumnCase> {};

TEST_P(NutrientColumnTest, BarAndLabelsStandWhereTheirAllowanceAndFormatPutThem) {
    const ColumnCase& c = GetParam();
    PlannerRun run = Paint("dump paint\n", c.nutrients, c.calories);
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(Column(Lines(run.output), c.left, c.drawn.size()), c.drawn) << run.output;
}

INSTANTIATE_TEST_SUITE_P(NutrientGraph, NutrientColumnTest, testing::ValuesIn(kColumnCases),
                         [](const testing::TestParamInfo<ColumnCase>& test) { return std::string(test.param.name); });

TEST_F(NutrientGraphTest, TheColumnsThatMeetTheWindowAndTheHundredPercentLineAcrossIt) {
    PlannerRun run = Paint("dump paint\n", {});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    std::vector<std::string> paint = Lines(run.output);
    // 800 / 48 + 1 = 17 columns of three calls after the titles and the band's line.
    ASSERT_EQ(paint.size(), 3u + 17u * 3u + 1u) << run.output;
    EXPECT_EQ(paint[3], "rect 0 557 48 562 #FFFFFF");
    EXPECT_EQ(paint[3 + 16 * 3], "rect 768 557 816 562 #FFFFFF");
    EXPECT_EQ(paint.back(), "line 0 322 800 322 dot");
}

TEST_F(NutrientGraphTest, ScrolledToPositionFiveTheSixthNutrientStartsAtTheLeftEdge) {
    PlannerRun run = Paint("resize 400 580\nscroll horizontal thumbposition 5\ndump paint\n", {{6, 10.0f, 0.0f}});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    std::vector<std::string> paint = Lines(run.output);
    ASSERT_GT(paint.size(), 6u) << run.output;
    EXPECT_EQ(paint[3], "rect 0 557 48 562 #FFFFFF");
    EXPECT_EQ(paint[4], "text 8 564 \"MFat\"");
    EXPECT_EQ(paint[5], "text 4 540 \"10.0gm\"");
    // Columns 5 to 5 + 400 / 48 = 13.
    EXPECT_EQ(Column(paint, 8 * 48, 2),
              (std::vector<std::string>{"rect 384 557 432 562 #FFFFFF", "text 392 564 \"  C\""}));
    EXPECT_EQ(paint[paint.size() - 2], "text 388 540 \"0.00mg\"") << "column 13 is the last";
}

TEST_F(NutrientGraphTest, AScrollByOneColumnRepaintsOnlyTheColumnsOfTheUncoveredStrip) {
    PlannerRun run = Paint("resize 384 580\nscroll horizontal lineup\nscroll horizontal linedown\ndump screen\n", {});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    std::vector<std::string> screen = Lines(run.output);
    auto lastTitle = std::find(screen.rbegin(), screen.rend(), "text 336 3 \"Title\"");
    ASSERT_NE(lastTitle, screen.rend()) << run.output;
    std::vector<std::string> strip(lastTitle.base() - 1, screen.end());
    // The strip 336..384 meets column 8 at 336 and, by the bound, column 9 past the edge.
    EXPECT_EQ(strip, (std::vector<std::string>{
                         "text 336 3 \"Title\"",
                         "text 352 24 \"Sub\"",
                         "line 0 48 384 48 solid",
                         "rect 336 557 384 562 #FFFFFF",
                         "text 344 564 \"Phyt\"",
                         "text 340 540 \"0.00mg\"",
                         "rect 384 557 432 562 #FFFFFF",
                         "text 392 564 \"Watr\"",
                         "text 388 540 \"0.00gm\"",
                         "line 0 322 384 322 dot",
                     }))
        << run.output;
}
}  // namespace
