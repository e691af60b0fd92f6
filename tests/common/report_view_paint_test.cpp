// What the report view paints: the titles, the text lines and the graph's header line.
#include "report_view_fixture.h"

#include <algorithm>

namespace {
std::vector<std::string> Tail(const std::vector<std::string>& lines, std::size_t count) {
    // The smaller of the two counts keeps the iterator from stepping before the first line. With
    // too few lines the result is just shorter, and the comparison fails normally.
    return std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(std::min(count, lines.size())),
                                    lines.end());
}

TEST_F(ReportViewTest, TextModePaintsTheTitlesRightAlignedAndTheLinesUnderTheBand) {
    PlannerRun run = Run("dump paint\n", ShownReport{1102, 0, 3});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    // Characters are 8 pixels wide and the right margin is 8: "Title" takes 40, so it starts at
    // 800 - 8 - 40 = 752, and "Sub" at 800 - 8 - 24 = 768. The lines stand 16 apart from y 49.
    EXPECT_EQ(run.output, "text 752 3 \"Title\"\n"
                          "text 768 24 \"Sub\"\n"
                          "text 8 49 \"line 0\"\n"
                          "text 8 65 \"line 1\"\n"
                          "text 8 81 \"line 2\"\n");
}

TEST_F(ReportViewTest, ATitleWiderThanTheWindowStartsAtTheLeftEdge) {
    ShownReport report{1102, 0, 0};
    report.title = "A TITLE OF FORTY-NINE CHARACTERS, THE MOST IT HAS";
    PlannerRun run = Run("resize 300 400\ndump paint\n", report);
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    // 49 characters need 392 pixels, more than the 300 there are, so right alignment would give a
    // negative start; 1 is used instead. "Sub" still fits and starts at 300 - 8 - 24 = 268.
    EXPECT_EQ(run.output, std::string("text 1 3 \"") + report.title + "\"\ntext 268 24 \"Sub\"\n");
}

TEST_F(ReportViewTest, ScrolledTextStartsAtTheTopLineAndShiftsLeft) {
    PlannerRun run =
        Run("resize 400 580\nscroll horizontal thumbposition 3\nscroll vertical thumbtrack 2\ndump paint\n",
            ShownReport{1102, 0, 100});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    std::vector<std::string> lines = Lines(run.output);
    // Lines 2 to 37: the bound is the bottom of the area, 580 / 16 = 36 lines past the top one.
    ASSERT_EQ(lines.size(), 2u + 36u) << run.output;
    EXPECT_EQ(lines[2], "text -16 49 \"line 2\"");
    EXPECT_EQ(lines[3], "text -16 65 \"line 3\"");
    EXPECT_EQ(lines.back(), "text -16 609 \"line 37\"");
}

TEST_F(ReportViewTest, AStripUncoveredAtTheTopRepaintsOnlyTheLinesDownToItsBottomThenTheBandUnderIt) {
    PlannerRun run =
        Run("scroll vertical thumbtrack 5\nscroll vertical lineup\ndump screen\n", ShownReport{1102, 0, 40});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    std::vector<std::string> screen = Lines(run.output);
    // The strip 48..64 ends at line 64 / 16 = 4 past the top line: lines 4 to 7. Then the band
    // 64..80 that the old top line moved to, for the descenders of line 4 above it: lines 4 to 8.
    EXPECT_EQ(Tail(screen, 7), (std::vector<std::string>{
                                   "text 752 3 \"Title\"",
                                   "text 768 24 \"Sub\"",
                                   "text 8 49 \"line 4\"",
                                   "text 8 65 \"line 5\"",
                                   "text 8 81 \"line 6\"",
                                   "text 8 97 \"line 7\"",
                                   "text 8 113 \"line 8\"",
                               }));
    EXPECT_NE(std::find(screen.begin(), screen.end(), "text 8 129 \"line 9\""), screen.end())
        << "line 9 was moved down one line, not drawn again";
}

// Scrolled down a line, the band under the header is drawn again: it would otherwise keep the
// descenders of the line scrolled away.
TEST_F(ReportViewTest, AScrollDownDrawsTheTopBandAgainAfterTheUncoveredStrip) {
    PlannerRun run = Run("scroll vertical linedown\ndump screen\n", ShownReport{1102, 0, 40});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    std::vector<std::string> screen = Lines(run.output);
    // The band 48..64 bounds the lines at 1 + 64 / 16: lines 1 to 4, line 1 at the top.
    EXPECT_EQ(Tail(screen, 6), (std::vector<std::string>{
                                   "text 752 3 \"Title\"",
                                   "text 768 24 \"Sub\"",
                                   "text 8 49 \"line 1\"",
                                   "text 8 65 \"line 2\"",
                                   "text 8 81 \"line 3\"",
                                   "text 8 97 \"line 4\"",
                               }));
}

TEST_F(ReportViewTest, GraphicModeDrawsTheLineUnderTheHeaderBand) {
    PlannerRun run = Run("resize 600 400\ndump paint\n", ShownReport{1101, 0, 3});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    std::vector<std::string> lines = Lines(run.output);
    lines.resize(3);  // the graph follows
    EXPECT_EQ(lines,
              (std::vector<std::string>{"text 552 3 \"Title\"", "text 568 24 \"Sub\"", "line 0 48 600 48 solid"}));
}

// The header line first runs from 0 to 400, the window's width. After the scroll both ends have
// moved right by one column.
struct ColumnCase {
    int kind;
    const char* movedLine;  // the header line drawn at 0, after a scroll one column left
};

class GraphColumnTest : public ReportViewTest, public testing::WithParamInterface<ColumnCase> {};

TEST_P(GraphColumnTest, GraphColumnsScrollByTheirWidth) {
    // Position 2 and then one step back lead to 1, which uncovers a column at the left. The
    // picture moves right by 6 * 8 = 48 pixels for kind 0 and 8 * 8 = 64 for kind 2.
    PlannerRun run = Run("resize 400 400\nscroll horizontal thumbposition 2\nscroll horizontal lineup\ndump screen\n",
                         ShownReport{1101, GetParam().kind, 0});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    std::vector<std::string> screen = Lines(run.output);
    EXPECT_NE(std::find(screen.begin(), screen.end(), GetParam().movedLine), screen.end()) << run.output;
}

// Nutrient columns are 6 characters wide, week columns 8.
INSTANTIATE_TEST_SUITE_P(ReportView, GraphColumnTest,
                         testing::Values(ColumnCase{0, "line 48 48 448 48 solid"},
                                         ColumnCase{2, "line 64 48 464 48 solid"}));
}  // namespace
