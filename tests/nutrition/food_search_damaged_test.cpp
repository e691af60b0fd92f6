// A dietfood.dat that breaks the format or changed since start-up: every search ends, says so
// where the bisection cannot go on, and never keeps more than its buffers hold.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "common/text_helpers.h"
#include "food_search_fixture.h"

namespace {
using Names = std::vector<std::string>;
const Names kSearchError{"Quorvin ERROR: File error during search!"};

std::string NumberedFoods(int count) {
    std::string foods;
    for (int number = 0; number < count; ++number) foods += FoodLine(FormatText("ITEM %04d", number));
    return foods;
}

// What a search leaves is within the food list and the current food, whatever it read.
void ExpectWithinBuffers() {
    ASSERT_GE(gFoodList.count, 0);
    ASSERT_LE(gFoodList.count, kFoodListCapacity);
    for (int entry = 0; entry < gFoodList.count; ++entry) {
        EXPECT_LE(strnlen(gFoodList.entries[entry], kFoodListSlotSize), kFoodListNameMax);
    }
    EXPECT_LE(FoodStringView().size(), static_cast<std::size_t>(kFoodLineMax));
}

class DamagedFoodFileTest : public FoodSearchTest {};

TEST_F(DamagedFoodFileTest, ALineLongerThan298CharactersIsReadInPieces) {
    const std::string longName = "BANANA" + std::string(34, 'N');
    const std::string longLine = FoodLine(longName, "TEST", std::string(400, 'S'));
    WriteMainFoods(FoodLine("APPLE") + longLine + FoodLine("CHERRY"));
    for (const char* name : {"APPLE", "CHERRY"}) {
        EXPECT_EQ(Found(name, ExactName), Names{name});
        EXPECT_EQ(FoodStringView(), FoodLine(name));
    }
    EXPECT_EQ(Found(longName, ExactName), Names{longName.substr(0, kFoodListNameMax)});
    EXPECT_EQ(FoodStringView(), longLine.substr(0, kFoodLineMax));
    EXPECT_TRUE(driver.messageBoxes.empty());
}

// Every probe of the range lands in the one long line and reads the record after it: the
// bisection cannot narrow any further and scans from where it is.
TEST_F(DamagedFoodFileTest, ALineLongerThanTheWindowEndsTheBisection) {
    WriteMainFoods(FoodLine("AAA APPLE") + FoodLine("MMM" + std::string(30000, 'M')) + FoodLine("ZZZ ZUCCHINI"));
    for (const char* name : {"AAA APPLE", "ZZZ ZUCCHINI"}) {
        EXPECT_EQ(Found(name, ExactName), Names{name});
        EXPECT_EQ(Found(name, QuickSearch), Names{name});
    }
    EXPECT_TRUE(driver.messageBoxes.empty());
}

TEST_F(DamagedFoodFileTest, AFileWithoutLineEndsCannotBeBisected) {
    std::string foods;
    while (foods.size() < 5000) foods += "00001,TEST,APPLE,1 CUP,100,50,";
    WriteMainFoods(foods);
    for (SearchMode mode : {QuickSearch, ExactName}) {
        driver.messageBoxes.clear();
        EXPECT_EQ(Found("APPLE", mode), Names{});
        EXPECT_EQ(driver.messageBoxes, kSearchError);
    }
    driver.messageBoxes.clear();
    // Read in pieces of 298 characters: the first piece starts with a record.
    const Names found = Found("APPLE", CompleteSearch);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front(), "APPLE");
    EXPECT_TRUE(driver.messageBoxes.empty());
}

TEST_F(DamagedFoodFileTest, AFileThatShrankSinceStartUpFailsTheBisection) {
    WriteMainFoods(NumberedFoods(2000));
    WorkingDirectory::Write(kFoodFileName, NumberedFoods(10));
    for (SearchMode mode : {QuickSearch, ExactName}) {
        driver.messageBoxes.clear();
        EXPECT_EQ(Found("ITEM 0005", mode), Names{});
        EXPECT_EQ(driver.messageBoxes, kSearchError);
    }
}

// The bisection stays within the length noted at start-up: of a file that grew, a quick or
// exact search reaches only the lines around that length.
TEST_F(DamagedFoodFileTest, AFileThatGrewSinceStartUpIsBisectedWithinItsOldLength) {
    WriteMainFoods(NumberedFoods(3));
    WorkingDirectory::Write(kFoodFileName, NumberedFoods(2000));
    EXPECT_EQ(Found("ITEM 0050", ExactName), Names{"ITEM 0050"});
    EXPECT_EQ(Found("ITEM 1500", ExactName), Names{});
    EXPECT_EQ(Found("ITEM 1500", CompleteSearch), Names{"ITEM 1500"});
    EXPECT_TRUE(driver.messageBoxes.empty());
}

TEST_F(DamagedFoodFileTest, BinaryGarbageIsSearchedWithinTheBuffers) {
    std::mt19937 random(20240601);
    const std::string alphabet = std::string("\r\n,\0AZ?.", 9) + "0123456789";
    for (int round = 0; round < 20; ++round) {
        std::string foods;
        const std::size_t size = random() % 40000;
        while (foods.size() < size) {
            foods += random() % 4 == 0 ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
        }
        WriteMainFoods(foods);
        WorkingDirectory::Write(kRecipeFoodFileName, foods.substr(0, size / 2));
        WorkingDirectory::Write(kNewFoodFileName, foods.substr(size / 2));
        for (SearchMode mode : {QuickSearch, CompleteSearch, ExactName}) {
            for (const char* text : {"", "A", "ZZ", "AZ0"}) {
                Found(text, mode);
                ExpectWithinBuffers();
            }
        }
    }
}
}  // namespace
