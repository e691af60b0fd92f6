// The food database shipped in data/ listed category by category.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "food_files_fixture.h"
#include "nutrition/category_list.h"
#include "nutrition/category_names.h"
#include "nutrition/category_search.h"
#include "nutrition/food_record.h"

namespace {
// Each record's name with its source tag, read line by line as the records are stored.
std::map<std::string, std::string> ShippedFoods() {
    // Keyed by name, so two records of the same name would count as one food here.
    std::map<std::string, std::string> foods;
    std::ifstream in("dietfood.dat", std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        // The tag stands at columns 6 to 9, after the five-character number and its comma. A line
        // shorter than 6 characters would make substr throw.
        foods[ParseFoodName(line)] = line.substr(6, 4);
    }
    return foods;
}

class ShippedDatabaseTest : public FoodFilesTest {
protected:
    ShippedDatabaseTest() {
        for (const char* name : {"dietfood.dat", "catindex.dat", "cattable.dat"}) WorkingDirectory::CopyData(name);
    }

    // How often each food is listed by the categories the list box shows, by their list positions.
    static std::map<std::string, int> FoodsReachedFromTheCategoryList() {
        // The list depends on gOptions.database, so both callers set it before this walk.
        // Counting, rather than collecting names, lets the comparison catch a food listed twice as
        // well as one never listed.
        std::map<std::string, int> reached;
        for (int position = 0;; ++position) {
            int category = CategoryForListIndex(position);
            // This is the loop's only way out: it relies on the list box placing the indexed
            // categories before any category numbered kIndexedCategoryCount or higher.
            if (category >= kIndexedCategoryCount) break;
            EXPECT_EQ(CategorySearch(category), 0) << CategoryNames[category];
            for (const std::string& name : ListedFoods()) ++reached[name];
        }
        return reached;
    }
};

TEST_F(ShippedDatabaseTest, EveryCategoryListsItsFoodsInNameOrder) {
    for (int category = 0; category < kIndexedCategoryCount; ++category) {
        EXPECT_EQ(CategorySearch(category), 0);
        std::vector<std::string> names = ListedFoods();
        // With greater_equal, adjacent_find stops at the first pair whose left name is not smaller
        // than the right one. The names must therefore rise strictly: a repeated name fails too,
        // while an empty list passes.
        EXPECT_TRUE(std::adjacent_find(names.begin(), names.end(), std::greater_equal<>()) == names.end())
            << CategoryNames[category];
    }
    EXPECT_TRUE(driver.messageBoxes.empty());
}

TEST_F(ShippedDatabaseTest, AlcoholListsItsFiveFoods) {
    EXPECT_EQ(CategorySearch(0), 0);
    EXPECT_EQ(ListedFoods(), (std::vector<std::string>{"BEER LIGHT", "BEER REGULAR", "LIQUOR 80 PROOF",
                                                       "WINE RED TABLE", "WINE WHITE TABLE"}));
}

TEST_F(ShippedDatabaseTest, TheProfessionalListReachesEveryFoodOnce) {
    gOptions.database = kDatabaseProfessional;
    std::map<std::string, int> expected;
    // Names here may be up to 40 characters long, but the food list cuts its entries at 34, so the
    // maps can only be equal while every shipped name fits the list.
    for (const auto& [name, tag] : ShippedFoods()) expected[name] = 1;
    EXPECT_EQ(FoodsReachedFromTheCategoryList(), expected);
}

TEST_F(ShippedDatabaseTest, ThePersonalListReachesEveryFoodButTheProfessionalOnes) {
    gOptions.database = kDatabasePersonal;
    std::map<std::string, int> expected;
    for (const auto& [name, tag] : ShippedFoods()) {
        // An 'A' as fourth letter of the tag marks a professional food, which the Personal lists
        // must leave out.
        if (tag[3] != 'A') expected[name] = 1;
    }
    // Makes sure that the shipped data holds at least one professional food; otherwise this test
    // would prove no more than the one before it.
    ASSERT_LT(expected.size(), ShippedFoods().size());
    EXPECT_EQ(FoodsReachedFromTheCategoryList(), expected);
}
}  // namespace
