// Entering the report view, switching between its modes, Print and Done, through the planner.
#include "report_view_fixture.h"

#include "common/main_window.h"
#include "platform/windows.h"

namespace {
// The window dump of a report shown in `mode` at 800 x 580, `focus` the button that has the focus
// (0 for none). Print is shown with the text only.
std::string WindowDump(int mode, int focus, const std::string& bars) {
    // Print, 1104, is the one button whose visibility depends on the mode; the two radio buttons
    // only swap their check. `bars` comes last because the dump ends with the scroll bars.
    bool text = mode == 1102;
    auto button = [focus](int id, const char* kind, const char* label, const char* state) {
        return "control " + std::to_string(id) + " " + kind + " \"" + label + "\" " + state +
               (focus == id ? " focus" : "") + "\n";
    };
    return "window \"Quorvin\"\nclient 800 580\nviewMode=" + std::to_string(mode) + "\nreportKind=0\n" +
           button(1101, "radiobutton", "Graphic Report",
                  text ? "visible enabled unchecked" : "visible enabled checked") +
           button(1102, "radiobutton", "Text Report", text ? "visible enabled checked" : "visible enabled unchecked") +
           button(1103, "pushbutton", "Done", "visible enabled") +
           button(1104, "pushbutton", "Print", text ? "visible enabled" : "hidden enabled") + bars;
}

TEST_F(ReportViewTest, TextModeTakesTheMenuAwayAndShowsAllFourButtons) {
    PlannerRun run = Run("expect menubar off\ndump window\n", ShownReport{1102, 0, 40});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    // 40 lines and 3 header lines in 580 / 16 = 36 lines: 7 to scroll.
    EXPECT_EQ(run.output, WindowDump(1102, 0, "vscroll 0 7 0\nhscroll 0 0 0\n"));
}

TEST_F(ReportViewTest, GraphicModeHidesPrintAndScrollsOnlySideways) {
    PlannerRun run = Run("expect menubar off\ndump window\n", ShownReport{1101, 0, 40});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    // 36 nutrient columns of 48 pixels, 16 of them in 800 pixels.
    EXPECT_EQ(run.output, WindowDump(1101, 0, "vscroll 0 0 0\nhscroll 0 20 0\n"));
}

TEST_F(ReportViewTest, SwitchingModesMovesTheCheckAndPrintAndStartsFromTheTop) {
    // Each mode is scrolled before the other is chosen, 5 lines down and then 3 columns along, so
    // a position that survived the switch would show in the dump.
    PlannerRun run = Run("scroll vertical thumbtrack 5\n"
                         "click 1101\n"
                         "dump window\n"
                         "scroll horizontal thumbposition 3\n"
                         "click 1102\n"
                         "dump window\n",
                         ShownReport{1102, 0, 40});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    // A clicked button takes the focus, so here the focus equals the mode, while no button has it
    // right after the view is entered.
    EXPECT_EQ(run.output, WindowDump(1101, 1101, "vscroll 0 0 0\nhscroll 0 20 0\n") +
                              WindowDump(1102, 1102, "vscroll 0 7 0\nhscroll 0 0 0\n"));
}

TEST_F(ReportViewTest, RepeatingTheShownModeResetsTheScrollingAndRepaints) {
    PlannerRun run = Run("scroll vertical thumbtrack 5\nclick 1102\ndump screen\n", ShownReport{1102, 0, 40});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    // The view's own position and the window's scroll bar are kept apart, and both have to go back
    // to 0, or the text and the bar would disagree.
    EXPECT_EQ(gVScrollPos, 0);
    EXPECT_EQ(GetScrollPos(gMainWindow, SB_VERT), 0);
    std::vector<std::string> screen = Lines(run.output);
    ASSERT_GE(screen.size(), 3u);
    // Elements 0 and 1 are the two titles.
    EXPECT_EQ(screen[2], "text 8 49 \"line 0\"") << "the first line at the top again";
}

TEST_F(ReportViewTest, DoneGivesTheMenuBackAndLeavesAnEmptyWindow) {
    // The view is left while scrolled, so that the resets below have something to undo. Command 62
    // and its version box show that commands are answered again.
    PlannerRun run = Run("scroll vertical thumbtrack 5\n"
                         "click 1103\n"
                         "expect menubar on\n"
                         "expect hidden 1101\nexpect hidden 1102\nexpect hidden 1103\nexpect hidden 1104\n"
                         "dump paint\n"
                         "command 62\n"
                         "message \"QUORVIN VERSION 1.0\" *\n",
                         ShownReport{1102, 0, 40});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(run.output, "") << "the empty window paints nothing";
    EXPECT_EQ(gViewMode, 1100);
    EXPECT_EQ(gVScrollMax, 0);
    EXPECT_EQ(gVScrollPos, 0);
    EXPECT_EQ(gHScrollMax, 0);
    // Starting from -1 makes sure that the 0 found below was written by GetScrollRange.
    int minimum = -1, maximum = -1;
    GetScrollRange(gMainWindow, SB_VERT, &minimum, &maximum);
    EXPECT_EQ(maximum, 0) << "no vertical bar";
    GetScrollRange(gMainWindow, SB_HORZ, &minimum, &maximum);
    EXPECT_EQ(maximum, 0) << "no horizontal bar";
    EXPECT_EQ(gClientWidth, 800);
    // The menu bar takes 20 pixels from the client area, 580 - 20 = 560, and gClientHeight has to
    // follow.
    EXPECT_EQ(gClientHeight, 560) << "the menu's return is a size change";
}

TEST_F(ReportViewTest, DoneAfterAFoodReportOpensTheFoodSearchAgain) {
    // The flag is set after the view was entered. The menu is already back while the dialog is
    // open, and an error box comes before it, which the script has to answer first.
    PlannerRun run = Run("click 1103\nmessage \"Quorvin ERROR\" *\nexpect dialog FOODSEARCH\nexpect menubar on\n"
                         "click 2\nexpect main\n",
                         ShownReport{1101, 0, 40}, [] { gReturnToFoodSearch = 1; });
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(gViewMode, 1100);
}

TEST_F(ReportViewTest, PrintPrintsTheReportBufferOnTheTextPrinter) {
    PlannerRun run = Run("click 1104\ndump print\n", ShownReport{1102, 0, 3});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    // Only the lines of gReport are printed; the title and subtitle belong to the view.
    EXPECT_EQ(run.output, "--- page 1 ---\nline 0\nline 1\nline 2\n");
    EXPECT_TRUE(messages.empty());
}

TEST_F(ReportViewTest, PrintCannotBeClickedWhileTheGraphIsShown) {
    PlannerRun run = Run("click 1104\n", ShownReport{1101, 0, 3});
    // The script itself fails with 2, since a hidden button cannot be clicked.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.diagnostics.find("hidden"), std::string::npos) << run.diagnostics;
}
}  // namespace
