// newfoods.dbs: a person's own foods written, found again, opened, changed and deleted, byte for
// byte, and damaged files.
#include "addfoods/new_food_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "addfoods/new_food.h"
#include "common/status.h"
#include "nutrition/food_line_store.h"
#include "nutrition/food_record.h"
#include "platform/files.h"
#include "platform/rewrite_faults.h"
#include "support/session_test.h"
#include "support/working_directory.h"

namespace {
// Calls the functions that save, open, look up and delete foods in newfoods.dbs directly, without
// a dialog, and compares the file byte for byte. Most tests write a file, fill gNewFood and
// gFoodValues with MakeFood or Open_NewFood, make the call and read the file back. Opening keeps
// the short text of a value beside its number, and saving writes that text again, which is what
// lets an unchanged food keep its line. Failures are checked through the returned status and the
// recorded message boxes.
constexpr const char* kFile = "newfoods.dbs";
// With the three values before them these make the 37 of a full line. Tests that spell out more
// values cut the front off: substr(2) leaves 33 zeros, substr(10) leaves 29.
const std::string kZeros34 = [] {
    std::string zeros;
    for (int i = 0; i < 34; ++i) zeros += ",0";
    return zeros;
}();
const std::string kOatBar = "99999,USER,OAT BAR,1 BAR,40,380,7.25" + kZeros34 + "\r\n";
const std::string kApple = "99999,USER,APPLE PIE,1 SLICE,120,260,2.5" + kZeros34 + "\r\n";

// Clearing first sets the values not listed to 0 and drops the texts of a food opened earlier,
// which a save would otherwise write. Values go in by position: weight, calories, protein and so
// on. The names must fit their buffers, as strcpy checks nothing.
void MakeFood(const char* name, const char* serving, std::initializer_list<float> values) {
    ClearNewFood();
    std::strcpy(gNewFood.name, name);
    std::strcpy(gNewFood.servingSize, serving);
    int index = 0;
    for (float value : values) gFoodValues[index++] = value;
}

using Messages = std::vector<std::string>;

class NewFoodFileTest : public SessionTest {
protected:
    ~NewFoodFileTest() override { SetRewriteFaultHook(nullptr); }
};

TEST_F(NewFoodFileTest, ANewFoodIsTheFileSOnlyLineWithItsNameAndServingInUpperCase) {
    MakeFood("oat bar", "1 bar", {40, 380, 7.25f});
    ASSERT_EQ(SaveNewFood(), 0);
    EXPECT_EQ(WorkingDirectory::Read(kFile), kOatBar);
    // The food string holds the line just written, its line end included.
    EXPECT_EQ(FoodStringView(), kOatBar);
}

// Whole numbers such as 5 and 12 have no decimals, 0.126 and 4.5 get two, 9.01 and 12.34 get one,
// and 99.5 rounds up to a bare 100.
TEST_F(NewFoodFileTest, EachValueIsWrittenWithThePrecisionItsSizeCallsFor) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{12.34f, "12.3"}, {99.5f, "100"}, {5, "5"},       {0.126f, "0.13"}, {9.01f, "9.0"},
                 {150.7f, "151"},  {12, "12"},     {4.5f, "4.50"}, {0, "0"}};
    for (const auto& c : cases) EXPECT_EQ(StoredFoodValue(c.value), c.text) << c.value;
}

// A comma separates fields, so one inside a name would push each later value one place on. It is
// stored as a slash, and square brackets as round ones.
TEST_F(NewFoodFileTest, CommasAndBracketsTypedCannotSplitTheLine) {
    MakeFood("nut, mix", "1 [cup]", {30});
    ASSERT_EQ(SaveNewFood(), 0);
    EXPECT_EQ(WorkingDirectory::Read(kFile).substr(0, 32), "99999,USER,NUT/ MIX,1 (CUP),30,0");
}

// The match is by the name as stored: "Oat bar" finds both OAT BAR lines, and each is rewritten
// where it stands.
TEST_F(NewFoodFileTest, AChangedFoodKeepsItsPlaceAndEveryCopyIsReplaced) {
    WorkingDirectory::Write(kFile, kOatBar + kApple + kOatBar);
    MakeFood("Oat bar", "2 bars", {80, 380, 7.25f});
    ASSERT_EQ(SaveNewFood(), 0);
    const std::string changed = "99999,USER,OAT BAR,2 BARS,80,380,7.25" + kZeros34 + "\r\n";
    EXPECT_EQ(WorkingDirectory::Read(kFile), changed + kApple + changed);
}

TEST_F(NewFoodFileTest, AFoodAppendedAfterALastLineWithoutItsEndStartsALineOfItsOwn) {
    // Cuts off the final CR LF. Saving has to supply it first, or the new food would run on from
    // the last zero of the old one.
    WorkingDirectory::Write(kFile, kApple.substr(0, kApple.size() - 2));
    MakeFood("oat bar", "1 bar", {40, 380, 7.25f});
    ASSERT_EQ(SaveNewFood(), 0);
    EXPECT_EQ(WorkingDirectory::Read(kFile), kApple + kOatBar);
}

// A rewrite copies what it does not understand as it was, NUL bytes and overlong lines included.
TEST_F(NewFoodFileTest, LinesOfADamagedFileAreCopiedByteForByte) {
    // The length of 23 is given because a string built from the bare literal would end at the NUL.
    const std::string damaged = std::string("99999,USER,BAD\0LINE,1\r\n", 23) + std::string(400, 'L') + "\r\n" + kApple;
    WorkingDirectory::Write(kFile, damaged);
    MakeFood("oat bar", "1 bar", {40, 380, 7.25f});
    ASSERT_EQ(SaveNewFood(), 0);
    EXPECT_EQ(WorkingDirectory::Read(kFile), damaged + kOatBar);
}

TEST_F(NewFoodFileTest, ANameIsTakenWhateverItsCaseAndAsItWouldBeStored) {
    EXPECT_TRUE(NewFoodNameIsFree("oat bar"));  // no file yet
    WorkingDirectory::Write(kFile, kApple + "99999,USER,NUT/ MIX,1,30" + kZeros34 + ",0,0\r\n");
    EXPECT_FALSE(NewFoodNameIsFree("apple PIE"));
    // The comma becomes a slash before the comparison, so this meets the stored NUT/ MIX.
    EXPECT_FALSE(NewFoodNameIsFree("Nut, mix"));
    EXPECT_TRUE(NewFoodNameIsFree("apple pi"));
    // Neither a mere beginning of a stored name nor the name with a space after it counts as the
    // same.
    EXPECT_TRUE(NewFoodNameIsFree("apple pie "));
}

TEST_F(NewFoodFileTest, OpeningTakesTheFirstFoodOfThatExactNameWithItsValuesAndTheirTexts) {
    // Two foods share the name; 1 BAR against 3 BARS tells which was opened. The "?" stands in for
    // one value, so one ",0" is cut from the zeros.
    WorkingDirectory::Write(kFile, kApple + "99999,USER,OAT BAR,1 BAR,40,380,9.0,?" + kZeros34.substr(2) + "\r\n" +
                                       "99999,USER,OAT BAR,3 BARS,120" + kZeros34 + ",0,0\r\n");
    ASSERT_EQ(Open_NewFood("OAT BAR"), 0);
    EXPECT_STREQ(gNewFood.name, "OAT BAR");
    EXPECT_STREQ(gNewFood.servingSize, "1 BAR");
    EXPECT_EQ(gFoodValues[0], 40.0f);
    EXPECT_EQ(gFoodValues[2], 9.0f);
    // A "?" counts as 0 in the numbers, while its text is kept for the next save.
    EXPECT_EQ(gFoodValues[3], 0.0f);
    EXPECT_STREQ(gNewFood.storedValue[2], "9.0");
    EXPECT_STREQ(gNewFood.storedValue[3], "?");
    // Opening minds the case, unlike the name check and the delete. A failed open also leaves no
    // earlier food behind in gNewFood.
    EXPECT_EQ(Open_NewFood("oat bar"), kStatusFailed);
    EXPECT_EQ(gNewFood.name[0], '\0');
}

// The writer's own rounding ("9.0" for 9.01) and marks such as "?" survive a food opened and saved.
TEST_F(NewFoodFileTest, AFoodOpenedAndSavedUnchangedKeepsItsLineByteForByte) {
    MakeFood("oat bar", "1 bar", {40, 380, 9.01f, 0.999f, 99.04f});
    ASSERT_EQ(SaveNewFood(), 0);
    // The second line has texts that formatting from the number would alter: .5 would come out as
    // 0.50 and 1E2 as 100. The first is whatever the writer produced, so its rounding is not
    // spelled out here.
    const std::string saved =
        WorkingDirectory::Read(kFile) + "99999,USER,ODD,1,40,?,.5,1E2" + kZeros34.substr(2) + "\r\n";
    WorkingDirectory::Write(kFile, saved);
    for (const char* name : {"OAT BAR", "ODD"}) {
        ASSERT_EQ(Open_NewFood(name), 0);
        ASSERT_EQ(SaveNewFood(), 0);
    }
    EXPECT_EQ(WorkingDirectory::Read(kFile), saved);
}

// A value of six characters is too long to keep as text: it is written anew from its number, never
// cut to five.
TEST_F(NewFoodFileTest, ASixCharacterValueIsWrittenAnewWhole) {
    WorkingDirectory::Write(kFile, "99999,USER,DENSE,1,40,1.2345,0.125" + kZeros34 + "\r\n");
    ASSERT_EQ(Open_NewFood("DENSE"), 0);
    EXPECT_EQ(gFoodValues[1], 1.2345f);
    // An empty text means none was kept, so the save formats the number: 1.2345 gives 1.23. The
    // five characters of 0.125 fit and go back unchanged, though two decimals would be its usual
    // form.
    EXPECT_STREQ(gNewFood.storedValue[1], "");
    EXPECT_STREQ(gNewFood.storedValue[2], "0.125");
    ASSERT_EQ(SaveNewFood(), 0);
    EXPECT_EQ(WorkingDirectory::Read(kFile), "99999,USER,DENSE,1,40,1.23,0.125" + kZeros34 + "\r\n");
}

TEST_F(NewFoodFileTest, DeletingRemovesEveryCopyWhateverTheCaseTypedAndKeepsTheOthersInOrder) {
    WorkingDirectory::Write(kFile, kOatBar + kApple + kOatBar + kApple);
    ASSERT_EQ(DeleteNewFood("oat Bar"), 0);
    EXPECT_EQ(WorkingDirectory::Read(kFile), kApple + kApple);
}

TEST_F(NewFoodFileTest, DamagedLinesAreReadWithoutOverrunningAnything) {
    std::string huge(5000, 'X');
    // Ahead of the one good food stand a line without values, 5000 characters with no comma, an
    // empty line, one of commas only and one of NUL bytes. Reading has to pass them all to reach
    // APPLE PIE.
    WorkingDirectory::Write(kFile,
                            "99999,USER,SHORT\r\n" + huge + "\n\n,,,,\r\n" + std::string("\0\0\0\n", 4) + kApple);
    EXPECT_FALSE(NewFoodNameIsFree("APPLE PIE"));
    ASSERT_EQ(Open_NewFood("APPLE PIE"), 0);
    EXPECT_EQ(gFoodValues[0], 120.0f);
    ASSERT_EQ(DeleteNewFood("APPLE PIE"), 0);
    EXPECT_EQ(WorkingDirectory::Read(kFile).find("APPLE"), std::string::npos);
}

// The failures are shown and the file stands as it was.
TEST_F(NewFoodFileTest, WithoutAScratchFileNothingIsSavedOrDeletedAndTheUserIsTold) {
    WorkingDirectory::Write(kFile, kApple);
    // Fails at the first need of the scratch file, before anything could be written.
    SetRewriteFaultHook([](RewriteStep step) { return step == RewriteStep::OpenScratch; });
    MakeFood("oat bar", "1 bar", {40});
    EXPECT_EQ(SaveNewFood(), kStatusFailed);
    EXPECT_EQ(DeleteNewFood("APPLE PIE"), kStatusFailed);
    // One box from the save and one from the delete. The parentheses build two equal entries;
    // braces would list the entries instead.
    EXPECT_EQ(driver.messageBoxes,
              Messages(2, "Quorvin ERROR: Error opening temp file.\nThe system refused the save."));
    EXPECT_EQ(WorkingDirectory::Read(kFile), kApple);
}

TEST_F(NewFoodFileTest, WithoutAFileThereIsNothingToOpenOrDelete) {
    EXPECT_EQ(Open_NewFood("OAT BAR"), kStatusFailed);
    EXPECT_EQ(DeleteNewFood("OAT BAR"), kStatusFailed);
    EXPECT_EQ(driver.messageBoxes, (Messages{"Quorvin ERROR: No new foods found on disk.",
                                             "Quorvin ERROR: Error opening new foods database."}));
    // A delete that finds no file must not create one.
    EXPECT_FALSE(FileExists(kFile));
}

TEST_F(NewFoodFileTest, ALineTooShortToHoldItsValuesIsNotTaken) {
    // The name matches, but one value follows the serving where 37 belong, so the line is refused
    // with a message.
    WorkingDirectory::Write(kFile, "99999,USER,OAT BAR,1,40\r\n");
    EXPECT_EQ(Open_NewFood("OAT BAR"), kStatusFailed);
    EXPECT_EQ(driver.messageBoxes, Messages{"Quorvin ERROR: Empty wholeString in Open_NewFood()"});
}

// Values a damaged file held too long for a line are no values: the line written back fits.
TEST_F(NewFoodFileTest, AFoodWhoseValuesWouldNotFitOneLineIsWrittenBackWithoutThem) {
    // Holds the weight and 20 figures of nine characters, then stops 16 values short. In the
    // expected line the 20 become "?" and the missing ones 0. Unlike the line with a single value,
    // this one still opens.
    std::string huge = "99999,USER,BIG,1,40";
    std::string written = huge;
    for (int i = 0; i < 36; ++i) {
        huge += i < 20 ? ",123456789" : "";
        written += i < 20 ? ",?" : ",0";
    }
    WorkingDirectory::Write(kFile, huge + "\r\n");
    ASSERT_EQ(Open_NewFood("BIG"), 0);
    ASSERT_EQ(SaveNewFood(), 0);
    EXPECT_TRUE(driver.messageBoxes.empty());
    EXPECT_EQ(WorkingDirectory::Read(kFile), written + "\r\n");
}

// A figure the dialog would refuse, or a word, is no value: read as 0, shown and written back as
// "?", never as inf or nan.
TEST_F(NewFoodFileTest, AValueOutOfTheDialogsRangeReadsAsNoValue) {
    // The six odd texts are values 1 to 6. 1e999 is too large for a float and 1e38 is not, yet
    // both count as no value.
    WorkingDirectory::Write(kFile, "99999,USER,ODD,1,40,1e999,-5,123456,1e38,nan,inf,7" + kZeros34.substr(10) + "\r\n");
    ASSERT_EQ(Open_NewFood("ODD"), 0);
    for (int index = 1; index <= 6; ++index) {
        EXPECT_EQ(gFoodValues[index], 0.0f) << index;
        EXPECT_STREQ(gNewFood.storedValue[index], "?") << index;
    }
    // The value after the bad ones is still read into its own place.
    EXPECT_EQ(gFoodValues[7], 7.0f);
    ASSERT_EQ(SaveNewFood(), 0);
    EXPECT_EQ(WorkingDirectory::Read(kFile), "99999,USER,ODD,1,40,?,?,?,?,?,?,7" + kZeros34.substr(10) + "\r\n");
}
}  // namespace
