// Quick and exact searches of a large sorted database: the bisection's window, the back-up
// before it and the 80 lines read from there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text_helpers.h"
#include "food_search_fixture.h"

namespace {
using Names = std::vector<std::string>;
constexpr int kFoods = 1000;
constexpr std::size_t kLineLength = 200;  // about the length of a real record
constexpr int kLinesRead = 80;

// "ITEM 0000" to "ITEM 0999" in order; every 50th ends in " AAA", sorting before every name, and
// the 25th after each of them in " YAM", sorting after every name.
std::string ItemName(int number) {
    const char* suffix = number % 50 == 0 ? " AAA" : number % 50 == 25 ? " YAM" : "";
    return FormatText("ITEM %04d%s", number, suffix);
}

std::string ItemLine(int number) {
    const std::string name = ItemName(number);
    return FoodLine(name, "TEST", std::string(kLineLength - FoodLine(name, "TEST", "").size(), 'S'));
}

Names ItemNames(int first, int count) {
    Names names;
    for (int number = first; number < first + count; ++number) names.push_back(ItemName(number));
    return names;
}

class LargeDatabaseTest : public FoodSearchTest {
protected:
    LargeDatabaseTest() {
        std::string foods;
        for (int number = 0; number < kFoods; ++number) foods += ItemLine(number);
        WriteMainFoods(foods);
    }
};

TEST_F(LargeDatabaseTest, AQuickSearchReadsEightyLines) {
    EXPECT_EQ(Found("ITEM 0", QuickSearch), ItemNames(0, kLinesRead));
}

TEST_F(LargeDatabaseTest, AQuickSearchFindsTheNamesThatSortShortlyAfterTheText) {
    const Names found = Found("ITEM 05", QuickSearch);
    // The scan starts less than 12500 bytes before the text's place: 17 lines after it at least.
    ASSERT_GE(found.size(), 17u);
    ASSERT_LE(found.size(), static_cast<std::size_t>(kLinesRead));
    EXPECT_EQ(found, ItemNames(500, static_cast<int>(found.size())));
}

TEST_F(LargeDatabaseTest, AQuickSearchMissesTheTextElsewhereInTheFile) {
    EXPECT_EQ(Found("0500", QuickSearch), Names{});
    EXPECT_EQ(Found("0500", CompleteSearch), Names{"ITEM 0500 AAA"});
}

TEST_F(LargeDatabaseTest, ATextBeforeEveryNameScansTheFirstLines) {
    EXPECT_EQ(Found("AAA", QuickSearch), (Names{"ITEM 0000 AAA", "ITEM 0050 AAA"}));
    EXPECT_EQ(Found("AAA", CompleteSearch).size(), static_cast<std::size_t>(kFoods / 50));
}

TEST_F(LargeDatabaseTest, ATextAfterEveryNameScansTheLastLines) {
    EXPECT_EQ(Found("YAM", QuickSearch), Names{"ITEM 0975 YAM"});
    EXPECT_EQ(Found("YAM", CompleteSearch).size(), static_cast<std::size_t>(kFoods / 50));
}

TEST_F(LargeDatabaseTest, ACompleteSearchKeepsTheFirst200) {
    EXPECT_EQ(Found("ITEM", CompleteSearch), ItemNames(0, kFoodListCapacity));
}

TEST_F(LargeDatabaseTest, EveryNameIsFoundExactly) {
    for (int number = 0; number < kFoods; ++number) {
        const std::string name = ItemName(number);
        ASSERT_EQ(Found(name, ExactName), Names{name});
        ASSERT_EQ(FoodStringView(), ItemLine(number));
    }
    EXPECT_TRUE(driver.messageBoxes.empty());
}

TEST_F(LargeDatabaseTest, ANameBetweenTwoRecordsIsNotFoundExactly) {
    for (const char* text : {"ITEM 0500 A", "ITEM 0501 ", "ITEM 05", "ITEM 1000", "AAA"}) {
        EXPECT_EQ(Found(text, ExactName), Names{}) << text;
        EXPECT_EQ(gFoodString[0], '\0') << text;
    }
    EXPECT_TRUE(driver.messageBoxes.empty());
}
}  // namespace
