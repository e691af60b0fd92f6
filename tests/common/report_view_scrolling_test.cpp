// The scroll requests of both bars: their steps, the clamps, and which thumb moves follow the drag.
#include "report_view_fixture.h"

#include "common/main_window.h"
#include "platform/windows.h"

namespace {
// The requests run in order on one report, and vertical and horizontal are the positions expected
// after the last one. A case for one bar expects 0 on the other, so a request that moved the wrong
// bar would show.
struct ScrollCase {
    const char* name;
    // Each request ends with a newline, since the text is joined between the resize and the expect
    // main lines of the script.
    const char* requests;
    // The range is 100 + 3 - 36 = 67, so one page up from the end gives 67 - 36 = 31, and a
    // second, at -5, stops at 0.
    int vertical;
    // The range is 2 + (688 - 400) / 8 = 38: four pages of 8 reach 32, and the fifth, at 40, stops
    // at 38.
    int horizontal;
};

// 100 lines at 400 x 580: 36 lines a page, 67 lines and 38 characters to scroll. The horizontal
// bar takes the same request words: line up is a line left, page down a page right.
const ScrollCase kScrollCases[] = {
    {"LineUpAtTheTopDoesNothing", "scroll vertical lineup\n", 0, 0},
    {"LineDown", "scroll vertical linedown\nscroll vertical linedown\n", 2, 0},
    {"PageDownIsAWindowOfLines", "scroll vertical pagedown\n", 36, 0},
    {"PagingDownStopsAtTheEnd", "scroll vertical pagedown\nscroll vertical pagedown\n", 67, 0},
    {"PagingDownAtTheEndStaysThere", "scroll vertical bottom\nscroll vertical pagedown\n", 67, 0},
    {"LineDownAtTheEndStaysThere", "scroll vertical bottom\nscroll vertical linedown\n", 67, 0},
    {"PageUp", "scroll vertical bottom\nscroll vertical pageup\n", 31, 0},
    {"PagingUpStopsAtTheTop", "scroll vertical bottom\nscroll vertical pageup\nscroll vertical pageup\n", 0, 0},
    {"Top", "scroll vertical linedown\nscroll vertical top\n", 0, 0},
    {"VerticalThumbFollowsTheDrag", "scroll vertical thumbtrack 20\n", 20, 0},
    {"VerticalThumbReleaseIsIgnored", "scroll vertical thumbtrack 20\nscroll vertical thumbposition 5\n", 20, 0},
    {"VerticalThumbBeyondTheEnd", "scroll vertical thumbtrack 90\n", 67, 0},
    {"VerticalEndScrollIsIgnored", "scroll vertical linedown\nscroll vertical endscroll\n", 1, 0},
    {"LineLeftAtTheLeftDoesNothing", "scroll horizontal lineup\n", 0, 0},
    {"LineRight", "scroll horizontal linedown\n", 0, 1},
    {"PageRightIsEightCharacters", "scroll horizontal pagedown\n", 0, 8},
    {"PagingRightStopsAtTheEnd",
     "scroll horizontal pagedown\nscroll horizontal pagedown\n"
     "scroll horizontal pagedown\nscroll horizontal pagedown\n"
     "scroll horizontal pagedown\n",
     0, 38},
    {"PageLeft", "scroll horizontal thumbposition 10\nscroll horizontal pageup\n", 0, 2},
    {"PagingLeftStopsAtTheLeft", "scroll horizontal thumbposition 5\nscroll horizontal pageup\n", 0, 0},
    {"HorizontalThumbDragIsIgnored", "scroll horizontal thumbtrack 10\n", 0, 0},
    {"HorizontalThumbMovesOnRelease", "scroll horizontal thumbtrack 10\nscroll horizontal thumbposition 10\n", 0, 10},
    {"HorizontalTopAndBottomAreIgnored",
     "scroll horizontal linedown\nscroll horizontal top\n"
     "scroll horizontal bottom\n",
     0, 1},
};

class ScrollRequestTest : public ReportViewTest, public testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollRequestTest, EachRequestMovesByItsStepWithinTheRange) {
    const ScrollCase& c = GetParam();
    // At the starting width of 800 the text has no sideways range, so without the resize the
    // horizontal cases could not move.
    PlannerRun run = Run(std::string("resize 400 580\n") + c.requests + "expect main\n", ShownReport{1102, 0, 100});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(gVScrollPos, c.vertical);
    EXPECT_EQ(gHScrollPos, c.horizontal);
    // The view keeps its positions in globals and the window keeps its own for the bars; the two
    // must agree.
    EXPECT_EQ(GetScrollPos(gMainWindow, SB_VERT), c.vertical);
    EXPECT_EQ(GetScrollPos(gMainWindow, SB_HORZ), c.horizontal);
}

INSTANTIATE_TEST_SUITE_P(ReportView, ScrollRequestTest, testing::ValuesIn(kScrollCases),
                         [](const testing::TestParamInfo<ScrollCase>& test) { return std::string(test.param.name); });

TEST_F(ReportViewTest, AShortWindowStillPagesByOneLine) {
    // 10 pixels hold no whole line; a page is still one line each way.
    PlannerRun run = Run("resize 400 10\nscroll vertical pagedown\nscroll vertical pagedown\nscroll vertical pageup\n"
                         "expect main\n",
                         ShownReport{1102, 0, 100});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    // 10 / 16 is 0, and a page of that many lines would leave the position at 0. With at least one
    // line a page it goes to 1, to 2 and back to 1.
    EXPECT_EQ(gVScrollPos, 1);
}
}  // namespace
