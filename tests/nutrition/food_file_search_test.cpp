// Lookups made in one search see the food files as that search first found them, each file
// looked at once; the next search sees them as they are.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "food_search_fixture.h"
#include "nutrition/food_file_search.h"

namespace {
using Names = std::vector<std::string>;

TEST_F(FoodSearchTest, ASearchHeldAroundLookupsLooksAtEachFileOnce) {
    WriteMainFoods(FoodLine("APPLE RAW") + FoodLine("BANANA RAW"));
    WorkingDirectory::Write(kNewFoodFileName, FoodLine("OAT BAR", "USER"));
    {
        FoodFileSearch search;
        EXPECT_EQ(Found("OAT BAR", ExactName), Names{"OAT BAR"});
        WorkingDirectory::Write(kRecipeFoodFileName, FoodLine("OAT BAR", "RECI"));
        std::filesystem::remove(kNewFoodFileName);
        std::filesystem::remove(kFoodFileName);
        EXPECT_EQ(Found("OAT BAR", ExactName), Names{"OAT BAR"});
        EXPECT_EQ(FoodStringView(), FoodLine("OAT BAR", "USER"));
        EXPECT_EQ(Found("BANANA RAW", ExactName), Names{"BANANA RAW"});
    }
    EXPECT_EQ(Found("OAT BAR", ExactName), Names{});
    EXPECT_EQ(driver.messageBoxes, Names{"Quorvin ERROR: dietfood.dat file not found"});
    WriteMainFoods(FoodLine("APPLE RAW"));
    EXPECT_EQ(Found("OAT BAR", ExactName), Names{"OAT BAR"});
    EXPECT_EQ(FoodStringView(), FoodLine("OAT BAR", "RECI"));
}

// Each search of its own, as every existing caller makes them, sees a change at once.
TEST_F(FoodSearchTest, ASearchOfItsOwnSeesTheFilesAsTheyAre) {
    WriteMainFoods(FoodLine("APPLE RAW"));
    EXPECT_EQ(Found("APPLE", QuickSearch), Names{"APPLE RAW"});
    WriteMainFoods(FoodLine("PEACH RAW"));
    EXPECT_EQ(Found("APPLE", QuickSearch), Names{});
    EXPECT_EQ(Found("PEACH RAW", ExactName), Names{"PEACH RAW"});
}
}  // namespace
