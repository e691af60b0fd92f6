// The shipped food database searched for each of its foods.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "food_search_fixture.h"
#include "user/options.h"

namespace {
using Names = std::vector<std::string>;
constexpr std::size_t kLinesRead = 80;
// The scan starts at most one and a half windows before the start of the window, which is
// narrower than 5000 bytes and holds the text's place.
constexpr long kQuickReachBack = 7500 + 5000 - 1;

struct StoredFood {
    std::string line;  // with its line end
    std::string name;
    long offset;
    bool professional;
};

std::vector<StoredFood> ReadStoredFoods() {
    const std::string foods = WorkingDirectory::Read(kFoodFileName);
    std::vector<StoredFood> stored;
    for (std::size_t start = 0; start < foods.size();) {
        const std::size_t end = foods.find('\n', start) + 1;
        const std::string line = foods.substr(start, end - start);
        stored.push_back({line, ParseFoodName(line), static_cast<long>(start), line[9] == 'A'});
        start = end;
    }
    return stored;
}

std::string Listed(const std::string& name) { return name.substr(0, kFoodListNameMax); }

bool Holds(const Names& names, const std::string& name) {
    return std::ranges::find(names, Listed(name)) != names.end();
}

class ShippedSearchTest : public FoodSearchTest {
protected:
    ShippedSearchTest() {
        WorkingDirectory::CopyData(kFoodFileName);
        NoteFoodFileLength();
        foods = ReadStoredFoods();
    }

    // The first food that does not sort before text: where text sorts.
    std::size_t SortPlace(const std::string& text) const {
        return std::ranges::partition_point(foods, [&](const StoredFood& food) { return food.name < text; }) -
               foods.begin();
    }
    // The line holding a byte of the file.
    std::size_t LineAt(long offset) const {
        return std::ranges::partition_point(foods, [&](const StoredFood& food) { return food.offset <= offset; }) -
               foods.begin() - 1;
    }

    std::vector<StoredFood> foods;
};

TEST_F(ShippedSearchTest, IsSortedByNameInByteOrder) {
    ASSERT_GT(foods.size(), 500u);
    EXPECT_TRUE(std::ranges::adjacent_find(foods, std::greater_equal<>(), &StoredFood::name) == foods.end());
}

TEST_F(ShippedSearchTest, EveryFoodIsFoundByItsExactName) {
    for (const StoredFood& food : foods) {
        ASSERT_EQ(Found(food.name, ExactName), Names{Listed(food.name)}) << food.name;
        ASSERT_EQ(FoodStringView(), food.line);
    }
    EXPECT_TRUE(driver.messageBoxes.empty());
}

// A quick search for the first letters of a name finds the food when it lies within the lines
// the scan surely reads from before the text's place, and never when it lies more than 80
// lines after that place.
TEST_F(ShippedSearchTest, AQuickSearchForTheFirstLettersFindsTheFoodsNearTheirPlace) {
    gOptions.database = kDatabaseProfessional;
    int surelyFound = 0;
    int neverFound = 0;
    for (const StoredFood& food : foods) {
        for (std::size_t letters : {std::size_t{1}, std::size_t{3}, std::size_t{5}, food.name.size()}) {
            const std::string text = food.name.substr(0, letters);
            const std::size_t place = SortPlace(text);  // a prefix sorts at or before its food
            const std::size_t index = static_cast<std::size_t>(&food - foods.data());
            const std::size_t firstSurelyRead = LineAt(std::max(0L, foods[place].offset - kQuickReachBack));
            const Names found = Found(text, QuickSearch);
            if (index < firstSurelyRead + kLinesRead) {
                ++surelyFound;
                EXPECT_TRUE(Holds(found, food.name)) << text << " for " << food.name;
            } else if (index >= place + kLinesRead) {
                ++neverFound;
                EXPECT_FALSE(Holds(found, food.name)) << text << " for " << food.name;
            }
            for (const std::string& name : found) EXPECT_NE(name.find(text), std::string::npos) << text;
        }
    }
    // Whole names always lie at their own place, within reach.
    EXPECT_GE(surelyFound, static_cast<int>(foods.size()));
    EXPECT_GT(neverFound, 0);
}

TEST_F(ShippedSearchTest, EveryFoodIsFoundByAQuickSearchForItsWholeName) {
    gOptions.database = kDatabaseProfessional;
    for (const StoredFood& food : foods) {
        EXPECT_TRUE(Holds(Found(food.name, QuickSearch), food.name)) << food.name;
    }
}

struct WordCase {
    const char* word;
    std::int16_t database;
};

class ShippedCompleteSearch : public ShippedSearchTest, public testing::WithParamInterface<WordCase> {};

TEST_P(ShippedCompleteSearch, FindsEveryNameHoldingTheWord) {
    gOptions.database = GetParam().database;
    Names expected;
    for (const StoredFood& food : foods) {
        const bool passedOver = food.professional && GetParam().database == kDatabasePersonal;
        if (!passedOver && food.name.find(GetParam().word) != std::string::npos &&
            expected.size() < kFoodListCapacity) {
            expected.push_back(Listed(food.name));
        }
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Found(GetParam().word, CompleteSearch), expected);
}

INSTANTIATE_TEST_SUITE_P(Words, ShippedCompleteSearch,
                         testing::Values(WordCase{"RAW", kDatabasePersonal}, WordCase{"RAW", kDatabaseProfessional},
                                         WordCase{"FISH", kDatabasePersonal}, WordCase{"FISH", kDatabaseProfessional},
                                         WordCase{"CHEESE", kDatabasePersonal}, WordCase{"A", kDatabaseProfessional}));
}  // namespace
