// The scroll ranges of each mode and kind for a window size, and where the positions go when the
// size changes.
#include "report_view_fixture.h"

#include "common/main_window.h"
#include "platform/windows.h"

namespace {
// Mode 1102 shows the report as text and 1101 as a graph; width and height are the client area in
// pixels. Text scrolls down by lines + 3 - height / 16 and sideways by 2 + (688 - width) / 8. The
// nutrient and week graphs scroll sideways by their columns less those that fit, at 48 and 64
// pixels a column. No range goes below zero: 10 lines at height 580 give 13 - 36 = -23, which
// becomes 0.
struct RangeCase {
    // GoogleTest takes this as the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    int mode;
    int kind;
    int lines;
    int width;
    int height;
    int verticalMax;
    int horizontalMax;
};

// Without the menu the client area is 800 x 580; characters are 8 x 16.
const RangeCase kRangeCases[] = {
    {"TextFillingTheHeightExactly", 1102, 0, 10, 800, 13 * 16, 0, 0},
    {"TextOnePixelShortOfTheHeight", 1102, 0, 10, 800, 13 * 16 - 1, 1, 0},
    {"TextOneLineShort", 1102, 0, 10, 800, 12 * 16, 1, 0},
    {"TextInATallWindowIsNotNegative", 1102, 0, 10, 800, 580, 0, 0},
    {"TextNarrowerThanTheReport", 1102, 0, 10, 600, 580, 0, 2 + 88 / 8},
    // (688 - 697) / 8 truncates toward zero to -1; rounding down would give 0.
    {"TextWidthTruncatesTowardZero", 1102, 0, 10, 697, 580, 0, 1},
    {"TextWiderThanTheReport", 1102, 0, 10, 800, 580, 0, 0},
    {"DayWeightGoalsAsTextScrollLikeText", 1102, 1, 40, 800, 580, 40 + 3 - 36, 0},
    {"NutrientGraphNeverScrollsDown", 1101, 0, 100, 800, 200, 0, 36 - 16},
    {"NutrientGraphNarrowerThanTheWindowHasNoRange", 1101, 0, 10, 2000, 580, 0, 0},
    {"WeekGraphNarrowWindow", 1101, 2, 10, 400, 580, 0, 8 - 6},
    // 8 - 800 / 64 would be -4.
    {"WeekGraphNarrowerThanTheWindowHasNoRange", 1101, 2, 10, 800, 580, 0, 0},
    {"DayGraphHasNothingToScroll", 1101, 1, 10, 100, 100, 0, 0},
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second testing::Test
// beside the one ReportViewTest already derives from.
class ScrollRangeTest : public ReportViewTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(ScrollRangeTest, RangesFollowTheTableAndPositionsStayWithinThem) {
    const RangeCase& c = GetParam();
    // The report goes on view before the script starts, so the resize reaches a report already
    // shown, and its ranges must follow the new size.
    PlannerRun run = Run("resize " + std::to_string(c.width) + " " + std::to_string(c.height) + "\nexpect main\n",
                         ShownReport{c.mode, c.kind, c.lines});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(gVScrollMax, c.verticalMax);
    EXPECT_EQ(gHScrollMax, c.horizontalMax);
    // No case expects -1, so a first call that left these untouched would fail the test.
    int minimum = -1, maximum = -1;
    GetScrollRange(gMainWindow, SB_VERT, &minimum, &maximum);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, c.verticalMax);
    GetScrollRange(gMainWindow, SB_HORZ, &minimum, &maximum);
    EXPECT_EQ(maximum, c.horizontalMax);
    EXPECT_EQ(gVScrollPos, 0);
    EXPECT_EQ(gHScrollPos, 0);
}

INSTANTIATE_TEST_SUITE_P(ReportView, ScrollRangeTest, testing::ValuesIn(kRangeCases),
                         [](const testing::TestParamInfo<RangeCase>& test) { return std::string(test.param.name); });

// A week graph narrower than the window used to get a negative range that the next size change
// took the position to, moving the graph right by whole columns.
TEST_F(ReportViewTest, AGraphNarrowerThanTheWindowStaysAtZeroThroughSizeChanges) {
    // 900 / 64 = 14 and 810 / 64 = 12 columns both exceed the 8 there are, so without the clamp
    // the ranges would be -6 and -4.
    PlannerRun run = Run("resize 900 580\nresize 810 580\nexpect main\n", ShownReport{1101, 2, 0});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(gHScrollMax, 0);
    EXPECT_EQ(gHScrollPos, 0);
}

TEST_F(ReportViewTest, RefreshKeepsTheStoredSizeAndTheGraphAtZero) {
    // The refresh runs once the report is shown and before the script. 8 - 800 / 64 is -4, so the
    // clamp must hold here as well as on a size change.
    PlannerRun run = Run("expect main\n", ShownReport{1101, 2, 0}, [] { RefreshReportView(); });
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(gClientWidth, 800);
    EXPECT_EQ(gClientHeight, 580);
    EXPECT_EQ(gHScrollMax, 0);
    EXPECT_EQ(gHScrollPos, 0);
}

TEST_F(ReportViewTest, AWiderWindowBringsAScrolledGraphBackWithinItsRange) {
    // 400 / 64 = 6 of 8 columns shown, then 640 / 64 = 10.
    PlannerRun run = Run("resize 400 580\nscroll horizontal thumbposition 2\nresize 640 580\nexpect main\n",
                         ShownReport{1101, 2, 0});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    // 8 - 10 is clamped to 0, and the position, which stood at the old end of 2, must follow it
    // down.
    EXPECT_EQ(gHScrollMax, 0);
    EXPECT_EQ(gHScrollPos, 0);
}

TEST_F(ReportViewTest, ANarrowerWindowKeepsThePositionUntilTheRangeFallsBelowIt) {
    // 100 lines at 400 x 580: 67 lines and 38 characters to scroll.
    PlannerRun run = Run("resize 400 580\n"
                         "scroll horizontal thumbposition 10\n"
                         "scroll vertical thumbtrack 60\n"
                         "resize 300 580\n"
                         "dump window\n"
                         "resize 700 800\n"
                         "dump window\n",
                         ShownReport{1102, 0, 100});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    std::vector<std::string> lines = Lines(run.output);
    ASSERT_EQ(lines.size(), 20u) << run.output;
    // Each dump is ten lines with the two bars last, as minimum, maximum and position. The
    // sideways range at 300 pixels is 2 + (688 - 300) / 8 = 50.
    EXPECT_EQ(lines[8], "vscroll 0 67 60");
    EXPECT_EQ(lines[9], "hscroll 0 50 10") << "narrower: a longer range, the same position";
    // 800 / 16 = 50 lines hold 53 of 103; 2 + (688 - 700) / 8 = 1.
    EXPECT_EQ(lines[18], "vscroll 0 53 53");
    EXPECT_EQ(lines[19], "hscroll 0 1 1");
}

TEST_F(ReportViewTest, MinimisingKeepsTheStoredSizeAndTheScrolling) {
    PlannerRun run =
        Run("scroll vertical thumbtrack 50\nminimize\ndump window\nrestore\ndump window\n", ShownReport{1102, 0, 100});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    std::vector<std::string> lines = Lines(run.output);
    ASSERT_EQ(lines.size(), 20u) << run.output;
    EXPECT_EQ(lines[1], "client 0 0");
    // Worked out from the 0 x 0 client area, the range would be 103 - 0 = 103 instead of 103 - 36
    // = 67.
    EXPECT_EQ(lines[8], "vscroll 0 67 50") << "the range of 800 x 580 while minimised";
    EXPECT_EQ(lines[11], "client 800 580");
    EXPECT_EQ(lines[18], "vscroll 0 67 50");
    EXPECT_EQ(gClientWidth, 800);
    EXPECT_EQ(gClientHeight, 580);
}
}  // namespace
