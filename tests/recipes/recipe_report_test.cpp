// The recipe's printout: the ingredient lines' columns, and the notes wrapped onto as many lines
// as they need.
#include "recipes/recipe_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/report.h"
#include "recipes/recipe_fixture.h"
#include "support/report_lines.h"

namespace {
using Lines = std::vector<std::string>;

TEST(RecipeReport, IngredientsStandInColumnsWithTheirUnitsAtColumn44) {
    MakeRecipe("Milk shake", 2,
               {{"Milk [1 cup]", "2"}, {"Name running past column 26 [1 x]", "1.5"}, {"No bracket", "3"}});
    RecipeToBuffer();
    ASSERT_EQ(gReport.lineCount, 10);
    EXPECT_STREQ(gReport.lines[0], "QUORVIN RECIPE NAME: Milk shake  [serves 2]");
    EXPECT_STREQ(gReport.lines[2], "  INGREDIENT NAME         UNIT SIZE       #UNITS");
    const std::string milk = gReport.lines[3];
    EXPECT_EQ(milk.size(), 79u);
    // The name fills 26 columns and the unit size the next 10, which makes 36. Eight blanks then
    // bring the units to column 44.
    EXPECT_EQ(milk.substr(0, 36), std::string("Milk") + std::string(22, ' ') + "1 cup     ");
    EXPECT_EQ(milk.substr(36, 9), std::string(8, ' ') + "2");
    // This name has 27 characters, one more than its column. It is not cut: the unit size moves
    // right behind a single blank, and the units still start at column 44.
    EXPECT_EQ(std::string(gReport.lines[4]).substr(0, 40), "Name running past column 26 1 x         ");
    EXPECT_EQ(std::string(gReport.lines[4]).substr(44, 3), "1.5");
    EXPECT_EQ(std::string(gReport.lines[5]).substr(0, 10), "No bracket");
    EXPECT_EQ(std::string(gReport.lines[5]).substr(44, 1), "3");
    EXPECT_EQ(Lines(gReport.lines + 6, gReport.lines + 10), (Lines{"", "DIRECTIONS/NOTES:", "", ""}));
}

// The blank at which a line is broken is dropped, even when it is the 51st character. A run
// without blanks is cut hard, 120 characters into 50, 50 and 20. An empty text gives one empty
// line, not none.
TEST(RecipeReport, NotesAreWrappedAtTheLastBlankWithinFiftyCharactersAndAtEachLineBreak) {
    const struct {
        const char* what;
        std::string notes;
        Lines lines;
    } cases[] = {
        {"empty", "", {""}},
        {"exactly fifty", std::string(50, 'a'), {std::string(50, 'a')}},
        {"blank at 51", std::string(50, 'a') + " b", {std::string(50, 'a'), "b"}},
        {"run without blank",
         std::string(120, 'x'),
         {std::string(50, 'x'), std::string(50, 'x'), std::string(20, 'x')}},
        {"line breaks", "Mix.\r\n\r\nBake.", {"Mix.", "", "Bake."}},
        {"short breaks", "aa bb\r\ncc dd\r\nee\r\nff", {"aa bb", "cc dd", "ee", "ff"}},
    };
    for (const auto& c : cases) EXPECT_EQ(WrapNotes(c.notes, 50), c.lines) << c.what;
}

TEST(RecipeReport, LongNotesKeepEveryWord) {
    std::string notes;
    for (int i = 0; i < 100; ++i) notes += "word" + std::to_string(i) + " ";
    const Lines lines = WrapNotes(notes, 50);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 50u);
        joined += line + " ";
    }
    // Each wrap drops one blank and the loop puts one back, so the joined lines must equal the
    // notes. Only the length of the notes is compared, since the loop may add a blank at the end.
    EXPECT_EQ(joined.substr(0, notes.size()), notes);
}
}  // namespace
