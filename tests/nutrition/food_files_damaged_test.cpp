// Category index files that are short, truncated or point anywhere: the listing ends or fails,
// never reads outside its buffers.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "food_database.h"
#include "food_files_fixture.h"
#include "nutrition/category_search.h"

namespace {
using Numbers = std::vector<std::int32_t>;

// One food line whose name starts 11 bytes in, after "00001,TEST,". With APPLE the line takes 31
// bytes, so the next food starts at offset 31.
std::string Record(const std::string& name) { return "00001,TEST," + name + ",1 CUP,100,50\r\n"; }

// Writes small index files by hand. catindex.dat holds, per category, the byte position of its run
// in cattable.dat; a run is a list of byte offsets into dietfood.dat, closed by -1.
class DamagedIndexTest : public FoodFilesTest {
protected:
    DamagedIndexTest() {
        WriteFoods({"APPLE", "BANANA", "CHERRY"});
        apple = offsets[0];
        banana = offsets[1];
    }

    // Replaces the food file and records where each line starts. The offsets are cleared first, so
    // they describe only the latest file.
    void WriteFoods(const std::vector<std::string>& names) {
        std::string foods;
        offsets.clear();
        for (const std::string& name : names) {
            offsets.push_back(static_cast<std::int32_t>(foods.size()));
            foods += Record(name);
        }
        fileSize = static_cast<std::int32_t>(foods.size());
        WorkingDirectory::Write("dietfood.dat", foods);
    }
    // Takes the table as raw bytes, so that a test can cut it in the middle of an entry, which the
    // number version below cannot express.
    static void WriteIndexBytes(const Numbers& runStarts, const std::string& tableBytes) {
        WorkingDirectory::Write("catindex.dat", fooddb::LittleEndianBytes(runStarts));
        WorkingDirectory::Write("cattable.dat", tableBytes);
    }
    static void WriteIndex(const Numbers& runStarts, const Numbers& table) {
        WriteIndexBytes(runStarts, fooddb::LittleEndianBytes(table));
    }
    // The fixture starts with an earlier listing, so an exact match also shows that the old names
    // are gone. A damaged index must show no message and still return 0.
    void ExpectListed(int category, const std::vector<std::string>& names) {
        EXPECT_EQ(CategorySearch(category), 0);
        EXPECT_EQ(ListedFoods(), names);
        EXPECT_TRUE(driver.messageBoxes.empty());
    }
    // A run start that cannot be used lists nothing, like an empty run: no stray earlier names.
    void ExpectNoRun(int category) { ExpectListed(category, {}); }

    Numbers offsets;
    std::int32_t fileSize = 0;
    // Set once in the constructor. After another WriteFoods these two still describe the first
    // file, so later tests must use offsets instead.
    std::int32_t apple = 0;
    std::int32_t banana = 0;
};

TEST_F(DamagedIndexTest, AWholeIndexListsItsRuns) {
    // Run starts are in bytes: the first run is three entries of 4 bytes, so the second starts at
    // 12. Banana stands before apple to show that the run's order counts, not that of the food
    // file.
    WriteIndex({0, 12}, {banana, apple, -1, offsets[2], -1});
    ExpectListed(0, {"BANANA", "APPLE"});
    ExpectListed(1, {"CHERRY"});
}

TEST_F(DamagedIndexTest, AnIndexTooShortForTheCategoryHoldsNoRun) {
    WriteIndex({0}, {apple, -1});
    // Entry 5 would lie at bytes 20 to 23 of an index only 4 bytes long.
    ExpectNoRun(5);
    WriteIndex(Numbers{}, {apple, -1});
    ExpectNoRun(0);
    WorkingDirectory::Write("catindex.dat", std::string(2, '\0'));  // half an entry
    ExpectNoRun(0);
}

TEST_F(DamagedIndexTest, ANegativeRunStartHoldsNoRun) {
    WriteIndex({-8}, {apple, -1});
    ExpectNoRun(0);
    WriteIndex({std::numeric_limits<std::int32_t>::min()}, {apple, -1});
    ExpectNoRun(0);
}

TEST_F(DamagedIndexTest, ARunStartPastTheTableListsNothing) {
    // The table is 8 bytes long, so 400 lies well past its end although the number itself is a
    // valid offset.
    WriteIndex({400}, {apple, -1});
    ExpectListed(0, {});
}

TEST_F(DamagedIndexTest, ARunWithoutItsEndStopsAtTheEndOfTheTable) {
    WriteIndex({0}, {apple, banana});
    ExpectListed(0, {"APPLE", "BANANA"});
}

TEST_F(DamagedIndexTest, APartialLastEntryEndsTheRun) {
    std::string table = fooddb::LittleEndianBytes({apple, banana});
    // Two entries make 8 bytes and 6 are kept: the apple offset is whole, and the half of banana's
    // that is left must not be read as a number.
    WriteIndexBytes({0}, table.substr(0, table.size() - 2));
    ExpectListed(0, {"APPLE"});
}

// fileSize itself is the first offset outside the file. -2 is negative without being the end mark.
// Banana follows each bad offset and must not appear, so the run ends there instead of skipping
// the entry.
TEST_F(DamagedIndexTest, AnOffsetThatIsNoPlaceInTheFoodFileEndsTheList) {
    for (std::int32_t bad : {fileSize, fileSize + 1000, std::numeric_limits<std::int32_t>::max(), -2,
                             std::numeric_limits<std::int32_t>::min()}) {
        WriteIndex({0}, {apple, bad, banana, -1});
        ExpectListed(0, {"APPLE"});
    }
}

TEST_F(DamagedIndexTest, AnOffsetInsideALineListsWhatLiesThere) {
    WriteIndex({0}, {apple + 3, -1});  // the name starts at "LE,1 CUP"
    ExpectListed(0, {"LE"});
}

TEST_F(DamagedIndexTest, AListThatOverflowsHoldsTheFirst200Foods) {
    // 200 apples fill the list and the banana would be number 201. APPLE in the last place shows
    // that the extra food was dropped and did not overwrite an earlier one.
    Numbers table(kFoodListCapacity, apple);
    table.push_back(banana);
    table.push_back(-1);
    WriteIndex({0}, table);
    EXPECT_EQ(CategorySearch(0), 0);
    ASSERT_EQ(gFoodList.count, kFoodListCapacity);
    EXPECT_STREQ(gFoodList.entries[kFoodListCapacity - 1], "APPLE");
}

TEST_F(DamagedIndexTest, ANameIsCutAtItsCommaAndAfterTwentyFiveCharacters) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The lengths stand on both sides of the limit: 24 is kept whole, while 26 and 30 characters
    // are both cut to 25.
    WriteFoods({"PLUM", "", alphabet.substr(0, 24), alphabet, alphabet + "0123"});
    WriteIndex({0}, {offsets[0], offsets[1], offsets[2], offsets[3], offsets[4], -1});
    // an empty name is no cut: the comma at its first character is kept and the next one cuts
    ExpectListed(0, {"PLUM", ",1 CUP", alphabet.substr(0, 24), alphabet.substr(0, 25), alphabet.substr(0, 25)});
}
}  // namespace
