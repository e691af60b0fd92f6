// Searches of the fixture database and of the recipe and additional food files beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fixture.h"
#include "food_search_fixture.h"
#include "platform/text_compare.h"
#include "user/options.h"

namespace {
using Names = std::vector<std::string>;
// The long name as the food list holds it.
const std::string kListedLongName = std::string(fooddb::kFixtureLongName).substr(0, kFoodListNameMax);

// Searches over the fixture database in dietfood.dat. The small files are absent unless a test or
// a derived class writes them.
class FixtureSearchTest : public FoodSearchTest {
protected:
    FixtureSearchTest() {
        fooddb::WriteFixtureFoodDatabase(".");
        // Has to follow the writing of the file: quick and exact searches bisect within this
        // length.
        NoteFoodFileLength();
    }
    // The record of a name as dietfood.dat stores it.
    static std::string MainLine(const std::string& name) {
        const std::string foods = WorkingDirectory::Read(kFoodFileName);
        // The comma before the name is the eleventh character of a record, after a five-digit
        // number, a comma and a four-letter tag, so the record starts 10 before it. A name that is
        // not in the file makes substr throw.
        const std::size_t start = foods.find("," + name + ",") - 10;
        return foods.substr(start, foods.find('\n', start) + 1 - start);
    }
};

TEST_F(FixtureSearchTest, TheTextIsUpperCasedInPlace) {
    // Calls SearchFoods directly because Found takes its text by value and would hide the change.
    std::string text = "Bean";
    SearchFoods(text, QuickSearch);
    EXPECT_EQ(text, "BEAN");
    EXPECT_EQ(ListedFoods(), (Names{"BAKED BEANS", "KIDNEY BEANS RAW"}));
}

struct SubstringCase {
    const char* text;
    SearchMode mode;
    std::int16_t database;
    Names found;
};

void PrintTo(const SubstringCase& search, std::ostream* out) {
    *out << '"' << search.text << "\" mode " << search.mode << " database " << search.database;
}

// Takes the parameter through WithParamInterface because the fixture already is a test class;
// TestWithParam would bring in a second testing::Test base.
class FixtureSubstringSearch : public FixtureSearchTest, public testing::WithParamInterface<SubstringCase> {};

TEST_P(FixtureSubstringSearch, FindsInFileOrder) {
    gOptions.database = GetParam().database;
    EXPECT_EQ(Found(GetParam().text, GetParam().mode), GetParam().found);
    // The constructor of FoodSearchTest left a line in gFoodString. A substring search clears it
    // and leaves it empty even when a single food matches.
    EXPECT_EQ(gFoodString[0], '\0');
    EXPECT_TRUE(driver.messageBoxes.empty());
}

// MOTH BEAN appears for the professional database alone. "CUPS MIN" is the end of the 40-character
// name, which the list cuts short, so the match is made on the stored name and not on the listed
// one.
INSTANTIATE_TEST_SUITE_P(
    Texts, FixtureSubstringSearch,
    testing::Values(
        SubstringCase{"BEAN", QuickSearch, kDatabasePersonal, {"BAKED BEANS", "KIDNEY BEANS RAW"}},
        SubstringCase{"BEAN", CompleteSearch, kDatabasePersonal, {"BAKED BEANS", "KIDNEY BEANS RAW"}},
        SubstringCase{"bean", QuickSearch, kDatabaseProfessional, {"BAKED BEANS", "KIDNEY BEANS RAW", "MOTH BEAN"}},
        SubstringCase{"BEAN", CompleteSearch, kDatabaseProfessional, {"BAKED BEANS", "KIDNEY BEANS RAW", "MOTH BEAN"}},
        SubstringCase{"RAW", QuickSearch, kDatabasePersonal, {"APPLE RAW", "BANANA RAW", "KIDNEY BEANS RAW"}},
        SubstringCase{"CHOCOLATE", QuickSearch, kDatabasePersonal, {kListedLongName}},
        SubstringCase{"CUPS MIN", CompleteSearch, kDatabasePersonal, {kListedLongName}},
        // the serving size follows the 40-character name: it is no part of the name
        SubstringCase{"MIN,1 PKG", CompleteSearch, kDatabasePersonal, {}},
        SubstringCase{"1 CUP", CompleteSearch, kDatabasePersonal, {}},
        SubstringCase{"PEAR", QuickSearch, kDatabasePersonal, {}}));

TEST_F(FixtureSearchTest, AnExactNameGivesItsRecordWhateverTheCaseAndDatabase) {
    // MOTH BEAN is among them although the database option is not set here: an exact lookup does
    // not leave out professional foods.
    for (const char* name : {"APPLE RAW", "BAKED BEANS", "MOTH BEAN", "LENTILS COOKED", fooddb::kFixtureLongName}) {
        std::string text = LowerCase(name);
        SearchFoods(text, ExactName);
        EXPECT_EQ(FoodStringView(), MainLine(name)) << name;
        // The list entry is cut to its slot, while gFoodString above holds the whole record with
        // its line end.
        EXPECT_EQ(ListedFoods(), Names{std::string(name).substr(0, kFoodListNameMax)});
    }
}

TEST_F(FixtureSearchTest, AnExactNameMustBeTheWholeName) {
    // One text for each way to miss: a trailing space, a leading space, a mere beginning, a name
    // running on into the serving size, and no text at all.
    for (const char* text : {"APPLE RAW ", " APPLE RAW", "APPLE", "APPLE RAW,1 MEDIUM", ""}) {
        EXPECT_EQ(Found(text, ExactName), Names{}) << text;
        EXPECT_EQ(gFoodString[0], '\0') << text;
    }
}

TEST_F(FixtureSearchTest, NamesStoredInLowerCaseAreFoundOnlyByTheirExactName) {
    // Replaces the fixture database and notes the new length. The typed text is upper-cased but
    // the stored names are not, so a substring search for APPLE passes over "apple tart", while
    // the exact comparison ignores case.
    WriteMainFoods(FoodLine("APPLE RAW") + FoodLine("apple tart"));
    EXPECT_EQ(Found("apple", QuickSearch), Names{"APPLE RAW"});
    EXPECT_EQ(Found("apple", CompleteSearch), Names{"APPLE RAW"});
    EXPECT_EQ(Found("APPLE TART", ExactName), Names{"apple tart"});
}

// Adds the two small files. APPLE RAW is in all three files and its serving tells which record was
// taken; BEAN SOUP and BEAN DIP are in one file each.
class SmallFoodFilesTest : public FixtureSearchTest {
protected:
    SmallFoodFilesTest() {
        WorkingDirectory::Write(kRecipeFoodFileName,
                                FoodLine("BEAN SOUP", "RECI", "1") + FoodLine("APPLE RAW", "RECI", "2"));
        WorkingDirectory::Write(kNewFoodFileName, FoodLine("BEAN DIP", "USER") + FoodLine("APPLE RAW", "USER", "3"));
    }
};

TEST_F(SmallFoodFilesTest, AreSearchedAfterTheMainFile) {
    const Names found{"BAKED BEANS", "KIDNEY BEANS RAW", "BEAN SOUP", "BEAN DIP"};
    EXPECT_EQ(Found("BEAN", QuickSearch), found);
    EXPECT_EQ(Found("BEAN", CompleteSearch), found);
}

TEST_F(SmallFoodFilesTest, TheLastFileWithTheExactNameGivesTheRecord) {
    // Each file with the name adds an entry, hence three equal ones, and each hit overwrites
    // gFoodString, so the additional foods, searched last, decide the record.
    EXPECT_EQ(Found("apple raw", ExactName), (Names{"APPLE RAW", "APPLE RAW", "APPLE RAW"}));
    EXPECT_EQ(FoodStringView(), FoodLine("APPLE RAW", "USER", "3"));
    EXPECT_EQ(Found("BEAN SOUP", ExactName), Names{"BEAN SOUP"});
    EXPECT_EQ(FoodStringView(), FoodLine("BEAN SOUP", "RECI", "1"));
}

TEST_F(SmallFoodFilesTest, TheFirstHitOfAFileEndsItsExactSearch) {
    // Two records of one name in the same file give one entry, unlike the same name in different
    // files. The serving field shows that the first was taken.
    WorkingDirectory::Write(kRecipeFoodFileName, FoodLine("STEW", "RECI", "1") + FoodLine("STEW", "RECI", "2"));
    EXPECT_EQ(Found("STEW", ExactName), Names{"STEW"});
    EXPECT_EQ(FoodStringView(), FoodLine("STEW", "RECI", "1"));
}

// An exact lookup in the small files takes their lines as a scan reads them: up to a NUL, a long
// line in pieces.
TEST_F(SmallFoodFilesTest, AnExactLookupReadsDamagedLinesAsAScanDoes) {
    // These are 21 + 400 + 2 = 423 characters, so the line is read as a piece of 298 and a rest of
    // 125. The name lies in the first piece, which is what gFoodString keeps.
    const std::string longLine = "00001,RECI,LONG SOUP," + std::string(400, '9') + "\r\n";
    // The NUL is added as a character because a literal would end at it. The FoodLine at the end
    // has the same name and would show if the search went past its first hit.
    WorkingDirectory::Write(kRecipeFoodFileName, std::string("00001,RECI,NUL STEW") + '\0' + ",1,2\r\n" + longLine +
                                                     FoodLine("LONG SOUP", "RECI", "later"));
    EXPECT_EQ(Found("NUL STEW", ExactName), Names{"NUL STEW"});
    EXPECT_EQ(FoodStringView(), "00001,RECI,NUL STEW");
    EXPECT_EQ(Found("LONG SOUP", ExactName), Names{"LONG SOUP"});
    EXPECT_EQ(FoodStringView(), longLine.substr(0, kFoodLineMax));
}

// A person's own foods are found before any recipe is saved.
TEST_F(SmallFoodFilesTest, WithoutRecipeFoodsTheAdditionalFoodsAreSearched) {
    // A missing recipe file is passed over without a message and must not keep the search from the
    // file after it.
    std::filesystem::remove(kRecipeFoodFileName);
    EXPECT_EQ(Found("BEAN", QuickSearch), (Names{"BAKED BEANS", "KIDNEY BEANS RAW", "BEAN DIP"}));
    EXPECT_EQ(Found("BEAN", CompleteSearch), (Names{"BAKED BEANS", "KIDNEY BEANS RAW", "BEAN DIP"}));
    EXPECT_EQ(Found("APPLE RAW", ExactName), (Names{"APPLE RAW", "APPLE RAW"}));
    EXPECT_EQ(FoodStringView(), FoodLine("APPLE RAW", "USER", "3"));
    EXPECT_TRUE(driver.messageBoxes.empty());
}

TEST_F(SmallFoodFilesTest, WithoutAdditionalFoodsTheRecipeFoodsAreSearched) {
    std::filesystem::remove(kNewFoodFileName);
    EXPECT_EQ(Found("BEAN", QuickSearch), (Names{"BAKED BEANS", "KIDNEY BEANS RAW", "BEAN SOUP"}));
    EXPECT_TRUE(driver.messageBoxes.empty());
}

class MissingMainFile : public SmallFoodFilesTest, public testing::WithParamInterface<SearchMode> {};

TEST_P(MissingMainFile, IsShownAndNothingIsFound) {
    std::filesystem::remove(kFoodFileName);
    // BEAN SOUP is in the recipe file, which is still there: without the main file the search ends
    // before it gets to the small ones.
    EXPECT_EQ(Found("BEAN SOUP", GetParam()), Names{});
    EXPECT_EQ(gFoodString[0], '\0');
    EXPECT_EQ(driver.messageBoxes, Names{"Quorvin ERROR: dietfood.dat file not found"});
}

INSTANTIATE_TEST_SUITE_P(Modes, MissingMainFile, testing::Values(QuickSearch, CompleteSearch, ExactName));

// Start-up noted no length: the bisection has nothing to work in, while the complete search
// needs none.
TEST_F(SmallFoodFilesTest, AMainFileMissingAtStartUpFailsTheBisection) {
    // The file itself is present; only the noted length says otherwise.
    gFoodFileLength = -1;
    for (SearchMode mode : {QuickSearch, ExactName}) {
        // The driver keeps its messages from one mode to the next, so without this the second
        // round would see two.
        driver.messageBoxes.clear();
        // The food is in the recipe file, so the empty result shows that a failed bisection also
        // keeps the small files from being searched.
        EXPECT_EQ(Found("BEAN SOUP", mode), Names{});
        EXPECT_EQ(gFoodString[0], '\0');
        EXPECT_EQ(driver.messageBoxes, Names{"Quorvin ERROR: File error during search!"});
    }
    EXPECT_EQ(Found("BEAN SOUP", CompleteSearch), Names{"BEAN SOUP"});
}

// The probe never reads the first record: the window test ends a search of a file this short
// at once, and the scan from its start finds it.
TEST_F(FoodSearchTest, TheFirstRecordOfAShortFileIsFound) {
    // The three records take 39 + 40 + 40 = 119 bytes, and no other food file exists in this
    // fixture, so a hit can come from nowhere else.
    WriteMainFoods(FoodLine("APPLE RAW") + FoodLine("BANANA RAW") + FoodLine("CHERRY RAW"));
    EXPECT_EQ(Found("APPLE RAW", ExactName), Names{"APPLE RAW"});
    EXPECT_EQ(Found("APPLE", QuickSearch), Names{"APPLE RAW"});
}
}  // namespace
