// The nutrient bar chart as the report view paints it: bar heights against the allowances, the
// clamps, the labels and where each column goes when the chart scrolls.
#include <algorithm>

#include "common/report_view_fixture.h"
#include "common/text_helpers.h"
#include "nutrition/food_record.h"
#include "nutrition/nutrient_report.h"
#include "user/rdas.h"

namespace {
// Sets food values and allowances, has the report view paint the bar chart and compares the
// recorded drawing calls as text. Paint fills the shared gFoodValues and gRdas in a setup callback
// and runs the script; Column then picks one column's calls out of the dump by the left edge of
// its bar. Nutrient n stands in column n - 1, so its bar starts at 48 x (n - 1) when the chart is
// not scrolled. The table of cases covers single bars, and the later tests cover which columns are
// painted, scrolling and agreement with the text report.
struct Nutrient {
    int index;
    float amount;
    float allowance;
};

// The chart of 800 x 580: top 48 + 2 x 16 + 3 = 83, base 580 - 16 - 2 = 562, height 479, the
// 100 % line at 83 + 239 = 322. Columns are 6 x 8 = 48 pixels wide.
class NutrientGraphTest : public ReportViewTest {
protected:
    // Whatever a case does not name has amount 0 and allowance 0, and so no percentage.
    PlannerRun Paint(const std::string& script, std::vector<Nutrient> nutrients, float calories = 0.0f) {
        return Run(script, ShownReport{1101, 0, 0}, [nutrients, calories] {
            gFoodValues.fill(0.0f);
            gRdas.fill(0.0f);
            // Set before the loop, so a case that lists nutrient 1 itself has the last word on the
            // calories.
            gFoodValues[1] = calories;
            for (const Nutrient& n : nutrients) {
                gFoodValues[n.index] = n.amount;
                gRdas[n.index] = n.allowance;
            }
        });
    }

    // The lines a column drew, from its bar on.
    static std::vector<std::string> Column(const std::vector<std::string>& paint, int left, std::size_t count) {
        // The space after the number keeps column 48 from matching a bar at 480.
        std::string bar = "rect " + std::to_string(left) + " ";
        auto found =
            std::find_if(paint.begin(), paint.end(), [&](const std::string& line) { return line.starts_with(bar); });
        // A column that was not painted gives an empty list, which shows up as a failed
        // comparison.
        if (found == paint.end()) return {};
        // Takes fewer lines than asked for when the paint ends first.
        return std::vector<std::string>(found, found + std::min<std::ptrdiff_t>(count, paint.end() - found));
    }
};

// The number of lines in drawn also decides how many are taken from the paint for the comparison.
struct ColumnCase {
    const char* name;
    std::vector<Nutrient> nutrients;
    float calories;
    int left;  // of the column looked at
    std::vector<std::string> drawn;
};

// A bar's top is 562 less its share of the allowance times 479 / 2, cut to a whole pixel. For 25 %
// that is 562 - 59.9, so 502; for 100 % it is 322. The top never rises above 83, and a bar is
// never lower than 5 pixels, so 557 is its lowest top. The amount stands 17 pixels above the bar
// and the percentage 17 above that: 322, 305, 288. Fat shows the share of calories: 30 gm x 9 is
// 270 of 900, or 30 %, all of an allowance of 30.
const ColumnCase kColumnCases[] = {
    {"ExactlyTheAllowanceEndsOnTheHundredPercentLine",
     {{2, 50.0f, 50.0f}},
     0.0f,
     48,
     {"rect 48 322 96 562 #008000", "text 56 564 \"Prot\"", "text 50 305 \"50.0gm\"", "text 56 288 \"100%\""}},
    {"TwiceTheAllowanceOrMoreStopsAtTheChartTopWithItsTruePercentage",
     {{2, 150.0f, 50.0f}},
     0.0f,
     48,
     {"rect 48 83 96 562 #008000", "text 56 564 \"Prot\"", "text 52 66 \"150gm\"", "text 56 49 \"300%\""}},
    {"NothingOfAnAllowanceIsStillFivePixelsHigh",
     {{2, 0.0f, 50.0f}},
     0.0f,
     48,
     {"rect 48 557 96 562 #008000", "text 56 564 \"Prot\"", "text 50 540 \"0.00gm\"", "text 56 523 \"0.0%\""}},
    {"ANegativeAmountIsFivePixelsHighAndItsLongLabelStartsAtTheLeftEdge",
     {{2, -5.0f, 50.0f}},
     0.0f,
     48,
     {"rect 48 557 96 562 #008000", "text 56 564 \"Prot\"", "text 50 540 \"-5.00gm\"", "text 50 523 \"-10.0%\""}},
    // 30 gm x 3.92 of 500 calories is 23.52 % of them, 39.2 % of an allowance of 60 %.
    {"CarbohydratesAreAShareOfTheCalories",
     {{3, 30.0f, 60.0f}},
     500.0f,
     96,
     {"rect 96 468 144 562 #808000", "text 104 564 \"Carb\"", "text 98 451 \"30.0gm\"", "text 102 434 \"39.2%\""}},
    {"CarbohydratesWithoutCaloriesArePlainAmounts",
     {{3, 30.0f, 60.0f}},
     0.0f,
     96,
     {"rect 96 442 144 562 #808000", "text 104 564 \"Carb\"", "text 98 425 \"30.0gm\"", "text 102 408 \"50.0%\""}},
    {"FatsHaveNineCaloriesAGram",
     {{4, 30.0f, 30.0f}},
     900.0f,
     144,
     {"rect 144 322 192 562 #000080", "text 152 564 \"TFat\"", "text 146 305 \"30.0gm\"", "text 152 288 \"100%\""}},
    {"APercentageBeyond9999StartsAtTheLeftEdge",
     {{2, 100.0f, 0.005f}},
     0.0f,
     48,
     {"rect 48 83 96 562 #008000", "text 56 564 \"Prot\"", "text 52 66 \"100gm\"", "text 50 49 \"2000000%\""}},
    {"Column16HasTheColourOfColumn0",
     {{17, 100.0f, 400.0f}},
     0.0f,
     768,
     {"rect 768 502 816 562 #800000", "text 776 564 \"Fola\"", "text 770 485 \"100mcg\"", "text 774 468 \"25.0%\""}},
    // The label shows 0.01 gm: 0.01 x 9 of 82.5 calories is 1.1 % of an allowance of 10 %, though
    // the unrounded 0.01485 gm would make it 1.6 %.
    {"ASmallAmountsPercentageIsOfTheAmountItsLabelShows",
     {{5, 0.01485f, 10.0f}},
     82.5f,
     192,
     {"rect 192 557 240 562 #800080", "text 200 564 \"SFat\"", "text 194 540 \"0.01gm\"", "text 200 523 \"1.1%\""}},
    {"APlainAllowanceIsOfTheShownAmountToo",
     {{12, 0.1848f, 2.0f}},
     82.5f,
     528,
     {"rect 528 540 576 562 #808080", "text 536 564 \" B6\"", "text 530 523 \"0.18mg\"", "text 536 506 \"9.0%\""}},
    {"CaloriesAreColumn0",
     {{1, 100.0f, 2000.0f}},
     100.0f,
     0,
     {"rect 0 550 48 562 #800000", "text 8 564 \" Cal\"", "text 2 533 \"100Cal\"", "text 8 516 \"5.0%\""}},
    // Without an allowance: a box in the window's colour, the amount and no percentage.
    {"TwelvePointThreeMilligrams",
     {{9, 12.345f, 0.0f}},
     0.0f,
     384,
     {"rect 384 557 432 562 #FFFFFF", "text 392 564 \"Phyt\"", "text 386 540 \"12.3mg\"",
      "rect 432 557 480 562 #FFFFFF"}},
    {"HalfAMicrogramHasTwoDecimals",
     {{13, 0.5f, 0.0f}},
     0.0f,
     576,
     {"rect 576 557 624 562 #FFFFFF", "text 584 564 \" B12\"", "text 578 540 \"0.50mcg\"",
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
    // Cases without an allowance list the next column's bar as their fourth line, which proves
    // that no percentage was drawn in between.
    EXPECT_EQ(Column(Lines(run.output), c.left, c.drawn.size()), c.drawn) << run.output;
}

INSTANTIATE_TEST_SUITE_P(NutrientGraph, NutrientColumnTest, testing::ValuesIn(kColumnCases),
                         [](const testing::TestParamInfo<ColumnCase>& test) { return std::string(test.param.name); });

TEST_F(NutrientGraphTest, TheColumnsThatMeetTheWindowAndTheHundredPercentLineAcrossIt) {
    // With no allowance set, each column makes just three calls: its bar, its name and its amount.
    PlannerRun run = Paint("dump paint\n", {});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    std::vector<std::string> paint = Lines(run.output);
    // 800 / 48 + 1 = 17 columns of three calls after the titles and the band's line.
    ASSERT_EQ(paint.size(), 3u + 17u * 3u + 1u) << run.output;
    EXPECT_EQ(paint[3], "rect 0 557 48 562 #FFFFFF");
    // Column 16 runs from 768 to 816, past the window's edge at 800, and is painted although only
    // part of it shows.
    EXPECT_EQ(paint[3 + 16 * 3], "rect 768 557 816 562 #FFFFFF");
    // The dotted line comes last, so it lies over the bars.
    EXPECT_EQ(paint.back(), "line 0 322 800 322 dot");
}

TEST_F(NutrientGraphTest, ScrolledToPositionFiveTheSixthNutrientStartsAtTheLeftEdge) {
    // The amount of 10 for nutrient 6 marks the column that should now stand first; the others
    // show 0.
    PlannerRun run = Paint("resize 400 580\nscroll horizontal thumbposition 5\ndump paint\n", {{6, 10.0f, 0.0f}});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    std::vector<std::string> paint = Lines(run.output);
    // Guards the fixed indexes below, and the one counted back from the end.
    ASSERT_GT(paint.size(), 6u) << run.output;
    EXPECT_EQ(paint[3], "rect 0 557 48 562 #FFFFFF");
    EXPECT_EQ(paint[4], "text 8 564 \"MFat\"");
    EXPECT_EQ(paint[5], "text 2 540 \"10.0gm\"");
    // Columns 5 to 5 + 400 / 48 = 13.
    EXPECT_EQ(Column(paint, 8 * 48, 2),
              (std::vector<std::string>{"rect 384 557 432 562 #FFFFFF", "text 392 564 \"  C\""}));
    // The last call is the dotted line, so the one before it is the amount of the last column,
    // whose bar starts at 384.
    EXPECT_EQ(paint[paint.size() - 2], "text 386 540 \"0.00mg\"") << "column 13 is the last";
}

TEST_F(NutrientGraphTest, AScrollByOneColumnRepaintsOnlyTheColumnsOfTheUncoveredStrip) {
    // 384 pixels hold exactly eight columns. The chart already stands at its left end, so lineup
    // has nowhere to go; linedown then moves it by one column and uncovers 336 to 384.
    PlannerRun run = Paint("resize 384 580\nscroll horizontal lineup\nscroll horizontal linedown\ndump screen\n", {});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    std::vector<std::string> screen = Lines(run.output);
    // Searching from the back finds the title of the latest paint, not that of an earlier one.
    auto lastTitle = std::find(screen.rbegin(), screen.rend(), "text 336 3 \"Title\"");
    ASSERT_NE(lastTitle, screen.rend()) << run.output;
    // base() of a reverse iterator points one past the element found, so one less is the title
    // itself. Copying to the end means that any further column repainted would fail the
    // comparison.
    std::vector<std::string> strip(lastTitle.base() - 1, screen.end());
    // The strip 336..384 meets column 8 at 336 and, by the bound, column 9 past the edge.
    EXPECT_EQ(strip, (std::vector<std::string>{
                         "text 336 3 \"Title\"",
                         "text 352 24 \"Sub\"",
                         "line 0 48 384 48 solid",
                         "rect 336 557 384 562 #FFFFFF",
                         "text 344 564 \"Phyt\"",
                         "text 338 540 \"0.00mg\"",
                         "rect 384 557 432 562 #FFFFFF",
                         "text 392 564 \"Watr\"",
                         "text 386 540 \"0.00gm\"",
                         "line 0 322 384 322 dot",
                     }))
        << run.output;
}

// A serving of small amounts, whose two decimals are far from the amount itself: each percentage
// the chart shows is the one the text report prints beside the same nutrient.
TEST_F(NutrientGraphTest, EveryPercentageOnTheChartIsTheOneTheTextShows) {
    // At 1800 pixels all 36 columns fit, the last ending at 36 x 48 = 1728, so no nutrient has to
    // be scrolled into view.
    PlannerRun run = Run("resize 1800 580\ndump paint\n", ShownReport{1101, 0, 0}, [] {
        CopyInto(gFoodString,
                 "10608,EVDY,PINEAPPLE RAW,1 CUP,165,50,0.54,13.12,0.12,0.009,0.013,0.04,0,6,86,58,0.112,0,47.8,0.02,"
                 "0.026,18,0.5,0.213,0.032,0.079,13,0.11,0.29,12,0.927,8,109,0.12,0,0,0.014,?,?,1.4,1\r\n");
        // An allowance of 0 or -1 means none; those nutrients have no percentage to compare.
        gRdas =
            NutrientValues{0, 3000, 63,   58,  30,   10, -1,  10, -1,  0,    2900, 3300, 2,   2, 60, -1, 10, 200, 19,
                           4, 1.7f, 1.5f, 800, 1.5f, 10, 350, 2,  800, 2000, 15,   -1,   300, 0, 5,  -1, 25, 500};
        // Fills the report lines that the loop below reads once the run is over, from the same
        // food string and allowances.
        ASSERT_EQ(NutrientsToBuffer(1), 0);
    });
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    std::vector<std::string> paint = Lines(run.output);
    int compared = 0;
    for (int nutrient = 1; nutrient < kNutrientCount; ++nutrient) {
        std::string line = gReport.lines[nutrient];
        // Nutrients without a percentage are passed over. The length check comes first because
        // substr throws when its start lies beyond the end of the string.
        if (line.size() < 40 || line.find("% RDA") == std::string::npos) continue;
        // The percentage stands somewhere in the ten characters from 30 on. The next two steps
        // drop the spaces before it and whatever follows the percent sign.
        std::string text = line.substr(30, 10);
        text = text.substr(text.find_first_not_of(' '));
        text = text.substr(0, text.find('%') + 1);
        // With an allowance a column makes four calls, the percentage being the last, at index 3.
        std::vector<std::string> column = Column(paint, 48 * (nutrient - 1), 4);
        ASSERT_EQ(column.size(), 4u) << nutrient;
        // The opening quote belongs to the match: without it 9.0% would also fit a label of 39.0%.
        EXPECT_TRUE(column[3].ends_with(" \"" + text + "\"")) << line << " against " << column[3];
        ++compared;
    }
    // Shows that the loop did compare something; if the report's layout moved, the filter above
    // could skip each line and the test would still pass.
    EXPECT_GE(compared, 20) << "the allowances give most nutrients a percentage";
}
}  // namespace
