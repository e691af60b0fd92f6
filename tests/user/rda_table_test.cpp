// Loading a national table from RDAS.DAT: the shipped file, a missing one and damaged ones.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/status.h"
#include "platform/win_types.h"
#include "rda_fixture.h"
#include "user/rda_systems.h"

namespace {
using namespace std::string_literals;

// Lets the tests address a slot by nutrient name, whatever its number. Long names may be padded
// with blanks on the left, so these are cut before comparing; a name made of blanks alone would
// make substr throw. An unknown name records a failure without stopping the test, which then goes
// on with slot 0.
int IndexNamed(const char* name) {
    for (int index = 0; index < kNutrientCount; ++index) {
        std::string longName = NutrientTable[index].longName;
        if (longName.substr(longName.find_first_not_of(' ')) == name) return index;
    }
    ADD_FAILURE() << name;
    return 0;
}

// The made-up table with line `line` replaced.
std::string TableWithLine(int line, const std::string& text) {
    // Lines count from 0 to 92. The new text goes in exactly as given, so it must bring its own
    // line end: without one it would run into the next line and move the later ones up.
    std::string table;
    for (int number = 0; number < 93; ++number) table += number == line ? text : MadeUpLine(number);
    return table;
}

using RdaTableTest = RdaTest;

TEST_F(RdaTableTest, TheShippedFileGivesAManOfThirtyTheNasAdultLine) {
    WorkingDirectory::CopyData(kRdaTableFileName);
    SetUser("Bob", 30.0f, CategoryMale);
    ASSERT_EQ(LoadRdaSystem(RdaNas), 0);
    EXPECT_FLOAT_EQ(gRdas[0], 0.0f);
    EXPECT_FLOAT_EQ(gRdas[IndexNamed("Calories")], 2900.0f);
    EXPECT_FLOAT_EQ(gRdas[IndexNamed("Protein")], 63.0f);
    EXPECT_FLOAT_EQ(gRdas[IndexNamed("Total Fat")], 30.0f);
    EXPECT_FLOAT_EQ(gRdas[IndexNamed("Carbohydrates")], 55.0f);
    EXPECT_FLOAT_EQ(gRdas[IndexNamed("Vitamin A")], 3330.0f);
    EXPECT_FLOAT_EQ(gRdas[IndexNamed("Riboflavin (B2)")], 1.7f);
    EXPECT_FLOAT_EQ(gRdas[IndexNamed("Cholesterol")], 300.0f);
    EXPECT_FLOAT_EQ(gRdas[IndexNamed("PolyUnsat Fat")], 10.0f);
}

TEST_F(RdaTableTest, TheShippedFileAddsTheCanadianLactationIncrement) {
    WorkingDirectory::CopyData(kRdaTableFileName);
    SetUser("Carol", 30.0f, CategoryLactatingSecondHalf);
    ASSERT_EQ(LoadRdaSystem(RdaCanadian), 0);
    // Written as sums to show the two lines behind the result: the woman's base line plus the
    // increment of her category, 1900 + 450 = 2350 calories and 51 + 20 = 71 of protein.
    EXPECT_FLOAT_EQ(gRdas[IndexNamed("Calories")], 1900.0f + 450.0f);
    EXPECT_FLOAT_EQ(gRdas[IndexNamed("Protein")], 51.0f + 20.0f);
}

TEST_F(RdaTableTest, EveryNationalSystemLoadsFromTheShippedFileForEveryCategory) {
    WorkingDirectory::CopyData(kRdaTableFileName);
    // Both loops step through enumerators as plain numbers, so the systems from RdaNas to
    // RdaBritish and the categories must stay consecutive.
    for (int system = RdaNas; system <= RdaBritish; ++system) {
        for (int category = CategoryMale; category <= CategoryLactatingSecondHalf; ++category) {
            SetUser("Dana", 40.0f, category);
            // A value left by the previous pass would satisfy the check for more than zero, so the
            // table is first filled with -1.
            gRdas.fill(-1.0f);
            EXPECT_EQ(LoadRdaSystem(system), 0) << system << " " << category;
            EXPECT_GT(gRdas[IndexNamed("Vitamin C")], 0.0f) << system << " " << category;
        }
    }
    EXPECT_TRUE(driver.boxes.empty());
}

TEST_F(RdaTableTest, FieldsLandInTheirNutrientsOutOfTableOrder) {
    std::string line = "label";
    // Field n holds the number n, so an expected value below is the position of its field after
    // the label. Calories, for instance, expects 5 because it is the fifth field, while Total Fat
    // is the second and Carbohydrates the third.
    for (int field = 1; field <= 36; ++field) line += "," + std::to_string(field);
    WorkingDirectory::Write(kRdaTableFileName, TableWithLine(38, line + "\n"));
    SetUser("Eve", 17.0f, CategoryMale);
    ASSERT_EQ(LoadRdaSystem(RdaNas), 0);
    EXPECT_FLOAT_EQ(gRdas[IndexNamed("Pantothenic (B5)")], 27.0f);
    EXPECT_FLOAT_EQ(gRdas[IndexNamed("Riboflavin (B2)")], 25.0f);
    EXPECT_FLOAT_EQ(gRdas[IndexNamed("Carbohydrates")], 3.0f);
    EXPECT_FLOAT_EQ(gRdas[IndexNamed("Total Fat")], 2.0f);
    EXPECT_FLOAT_EQ(gRdas[IndexNamed("Calories")], 5.0f);
    EXPECT_FLOAT_EQ(gRdas[IndexNamed("Cystine")], 31.0f);
    EXPECT_FLOAT_EQ(gRdas[IndexNamed("Cholesterol")], 32.0f);
    EXPECT_FLOAT_EQ(gRdas[IndexNamed("Sodium")], 16.0f);
    EXPECT_FLOAT_EQ(gRdas[IndexNamed("PolyUnsat Fat")], 36.0f);
}

TEST_F(RdaTableTest, AMissingFileIsReportedAndKeepsTheTableInUse) {
    // The fill stands for a table loaded earlier. No RDAS.DAT is put in place, so the load has to
    // fail before it touches these values.
    gRdas.fill(4.0f);
    EXPECT_EQ(LoadRdaSystem(RdaBritish), kStatusFailed);
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(driver.boxes[0].text, "File not found error!");
    EXPECT_EQ(driver.boxes[0].caption, "RDAS.DAT");
    // The box has no owner window, and it is the task-modal style that keeps the program's other
    // windows from taking input meanwhile.
    EXPECT_FALSE(driver.boxes[0].owner);
    EXPECT_EQ(driver.boxes[0].style, MB_TASKMODAL | MB_ICONEXCLAMATION);
    EXPECT_FLOAT_EQ(gRdas[1], 4.0f);
}

TEST_F(RdaTableTest, PersonalNeedsNoFile) {
    // As in the missing-file test, no table is written first; here the result is still 0 and no
    // box appears.
    EXPECT_EQ(LoadRdaSystem(RdaPersonal), 0);
    EXPECT_TRUE(driver.boxes.empty());
}

// Line 38 (NAS, a man of 17) replaced by a damaged one; the fields read in order 1, 2, 3 ...
struct DamagedLine {
    // Used unchanged as the test's name, so it may hold letters, digits and underscores but no
    // blanks.
    const char* what;
    // Spliced into the table as it stands, line end included. A std::string is needed because one
    // case carries a zero byte.
    std::string line;
    std::array<float, 4> firstFields;  // Protein, Total Fat, Carbohydrates, Crude fiber
};

// RdaTest is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second testing::Test base.
class RdaDamagedLine : public RdaTest, public testing::WithParamInterface<DamagedLine> {};

TEST_P(RdaDamagedLine, ReadsWhatIsThereAndZeroForTheRest) {
    WorkingDirectory::Write(kRdaTableFileName, TableWithLine(38, GetParam().line));
    SetUser("Fay", 17.0f, CategoryMale);
    // Nines tell a zero that the load wrote from a slot it skipped.
    gRdas.fill(9.0f);
    ASSERT_EQ(LoadRdaSystem(RdaNas), 0);
    const auto& first = GetParam().firstFields;
    // The slots do not follow the order of the fields: fields 1, 2, 3 and 4 go to slots 2, 4, 3
    // and 33.
    EXPECT_FLOAT_EQ(gRdas[2], first[0]);
    EXPECT_FLOAT_EQ(gRdas[4], first[1]);
    EXPECT_FLOAT_EQ(gRdas[3], first[2]);
    EXPECT_FLOAT_EQ(gRdas[33], first[3]);
    EXPECT_FLOAT_EQ(gRdas[0], 0.0f);
    EXPECT_FLOAT_EQ(gRdas[7], 0.0f) << "field 36, beyond the line's end";
}

// A field gives the number it begins with, or 0 if there is none, and still counts as a position
// when empty: abc,12x,,.5 reads as 0, 12, 0, 0.5. Leading blanks, signs and exponents are
// accepted, so +3e1 is 30. The s suffix keeps the bytes after the zero byte in the string; reading
// ends at that byte, so the nines behind it are not seen.
INSTANTIATE_TEST_SUITE_P(Lines, RdaDamagedLine,
                         testing::Values(DamagedLine{"three_fields", "short,1,2,3\n", {1, 2, 3, 0}},
                                         DamagedLine{"label_only", "no fields at all\n", {0, 0, 0, 0}},
                                         DamagedLine{"empty_line", "\n", {0, 0, 0, 0}},
                                         DamagedLine{"text_in_numbers", "bad,abc,12x,,.5\n", {0, 12, 0, 0.5f}},
                                         DamagedLine{"blanks_and_signs", "odd, 7,-2,+3e1,4 g\n", {7, -2, 30, 4}},
                                         DamagedLine{"carriage_return", "crlf,1,2,3\r\n", {1, 2, 3, 0}},
                                         DamagedLine{"zero_byte", "nul,1,2\0,9,9\n"s, {1, 2, 0, 0}}),
                         [](const testing::TestParamInfo<DamagedLine>& test) { return std::string(test.param.what); });

TEST_F(RdaTableTest, TheLastLineNeedsNoLineEnd) {
    WorkingDirectory::Write(kRdaTableFileName, MadeUpTable(38) + "last,5,6");
    SetUser("Fay", 17.0f, CategoryMale);
    ASSERT_EQ(LoadRdaSystem(RdaNas), 0);
    EXPECT_FLOAT_EQ(gRdas[2], 5.0f);
    EXPECT_FLOAT_EQ(gRdas[4], 6.0f);
}

TEST_F(RdaTableTest, FieldsBeyondTheThirtySixthAreIgnored) {
    std::string line = "long";
    for (int field = 1; field <= 40; ++field) line += ",1";
    WorkingDirectory::Write(kRdaTableFileName, TableWithLine(38, line + "\n"));
    SetUser("Gil", 17.0f, CategoryMale);
    ASSERT_EQ(LoadRdaSystem(RdaNas), 0);
    // Comparing the whole table shows that fields 37 to 40 overwrite nothing. Slot 0 belongs to no
    // field and is expected to be 0, not 1.
    NutrientValues ones;
    ones.fill(1.0f);
    ones[0] = 0.0f;
    EXPECT_EQ(gRdas, ones);
}

TEST_F(RdaTableTest, ALineOfMoreThan198CharactersCountsAsTwo) {
    // Line 10 read in two pieces moves every later line down by one.
    WorkingDirectory::Write(kRdaTableFileName, TableWithLine(10, std::string(198, 'x') + "\n"));
    SetUser("Hal", 17.0f, CategoryMale);
    ASSERT_EQ(LoadRdaSystem(RdaNas), 0);
    EXPECT_FLOAT_EQ(gRdas[2], MadeUpValue(37, 1));
}

TEST_F(RdaTableTest, ALineOf198CharactersWithItsLineEndIsOne) {
    WorkingDirectory::Write(kRdaTableFileName, TableWithLine(10, std::string(197, 'x') + "\n"));
    SetUser("Ian", 17.0f, CategoryMale);
    ASSERT_EQ(LoadRdaSystem(RdaNas), 0);
    EXPECT_FLOAT_EQ(gRdas[2], MadeUpValue(38, 1));
}

struct ShortFile {
    const char* what;
    int lineCount;
    int system;
    int category;
};

class RdaShortFile : public RdaTest, public testing::WithParamInterface<ShortFile> {};

// Reading another line in place of the one sought would give the user wrong allowances.
// Saying so keeps zero allowances from being taken for real ones.
TEST_P(RdaShortFile, FailsSaysSoAndKeepsTheTableInUse) {
    WorkingDirectory::Write(kRdaTableFileName, MadeUpTable(GetParam().lineCount));
    SetUser("Jo", 30.0f, GetParam().category);
    gRdas.fill(3.0f);
    EXPECT_EQ(LoadRdaSystem(GetParam().system), kStatusFailed);
    // The whole table is compared because a load may fail halfway: where the increment is missing,
    // the base line has already been found, and its values must not have reached gRdas.
    NutrientValues threes;
    threes.fill(3.0f);
    EXPECT_EQ(gRdas, threes);
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(driver.boxes[0].text, "RDAS.DAT is damaged: it holds no allowances for this user.");
    EXPECT_EQ(driver.boxes[0].caption, "RDAS.DAT");
}

INSTANTIATE_TEST_SUITE_P(Files, RdaShortFile,
                         testing::Values(ShortFile{"empty", 0, RdaNas, CategoryMale},
                                         ShortFile{"ends_before_the_base_line", 60, RdaBritish, CategoryMale},
                                         ShortFile{"ends_before_the_womens_line", 88, RdaBritish, CategoryFemale},
                                         ShortFile{"ends_before_the_increment", 66, RdaCanadian,
                                                   CategoryLactatingFirstHalf}),
                         [](const testing::TestParamInfo<ShortFile>& test) { return std::string(test.param.what); });

TEST_F(RdaTableTest, AFileEndingOnTheLineSoughtIsEnough) {
    WorkingDirectory::Write(kRdaTableFileName, MadeUpTable(66));
    SetUser("Kim", 30.0f, CategoryPregnant);
    ASSERT_EQ(LoadRdaSystem(RdaCanadian), 0);
    EXPECT_FLOAT_EQ(gRdas[1], MadeUpValue(62, 5) + MadeUpValue(65, 5));
}

struct SystemLine {
    int system;
    const char* text;
};

class RdaSystemLineText : public testing::TestWithParam<SystemLine> {};

TEST_P(RdaSystemLineText, NamesTheSystemInUse) {
    gOptions.rdaSystem = static_cast<std::int16_t>(GetParam().system);
    EXPECT_EQ(RdaSystemLine(), std::string("RDA SYSTEM: ") + GetParam().text);
    // gOptions is shared by the tests of this process, so the defaults are put back. The check
    // above is an EXPECT, which lets a failing case reach this line too.
    gOptions = Options{};
}

// The last case shows that 0, which is no system's number, gets the same text as 18.
INSTANTIATE_TEST_SUITE_P(Systems, RdaSystemLineText,
                         testing::Values(SystemLine{12, "NAS (National Academy of Sciences) RDAs"},
                                         SystemLine{13, "U.S. RDAs"}, SystemLine{14, "Canadian RDAs"},
                                         SystemLine{15, "WHO (World Health Organization) RDAs"},
                                         SystemLine{16, "Australian RDAs"}, SystemLine{17, "British RDAs"},
                                         SystemLine{18, "Personal (user defined) RDAs"},
                                         SystemLine{0, "Personal (user defined) RDAs"}));
}  // namespace
