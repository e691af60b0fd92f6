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
#include "nutrition/food_files.h"
#include "nutrition/food_record.h"
#include "nutrition/food_search.h"

namespace {
// Each record's name with its source tag, read line by line as the records are stored.
std::map<std::string, std::string> ShippedFoods() {
    std::map<std::string, std::string> foods;
    std::ifstream in("dietfood.dat", std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        // The tag starts at offset 6, after a five-digit number and its comma: "00700,RECI" gives
        // "RECI". A line of fewer than six characters would make substr throw, and of two records
        // with the same name the later tag stays.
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
        std::map<std::string, int> reached;
        // Has no upper bound of its own: it ends at the first list position whose category is not
        // an indexed one. Both callers set gOptions.database before they get here.
        for (int position = 0;; ++position) {
            int category = CategoryForListIndex(position);
            if (category >= kIndexedCategoryCount) break;
            EXPECT_EQ(CategorySearch(category), 0) << CategoryNames[category];
            // The names are counted before the next CategorySearch replaces the listing. A count
            // above 1 means that a food turned up twice, in one category or in two.
            for (const std::string& name : ListedFoods()) ++reached[name];
        }
        return reached;
    }
};

TEST_F(ShippedDatabaseTest, EveryCategoryListsItsFoodsInNameOrder) {
    for (int category = 0; category < kIndexedCategoryCount; ++category) {
        EXPECT_EQ(CategorySearch(category), 0);
        std::vector<std::string> names = ListedFoods();
        // Looks for a neighbour pair whose left name is greater than or equal to the right one, so
        // a repeated name fails just as a wrong order does.
        EXPECT_TRUE(std::adjacent_find(names.begin(), names.end(), std::greater_equal<>()) == names.end())
            << CategoryNames[category];
    }
    EXPECT_TRUE(driver.messageBoxes.empty());
}

TEST_F(ShippedDatabaseTest, AlcoholListsTheEverydayDrinksAmongTheReferenceOnes) {
    EXPECT_EQ(CategorySearch(0), 0);
    const std::vector<std::string> names = ListedFoods();
    for (const char* name : {"BEER LIGHT", "BEER REGULAR", "LIQUOR 80 PROOF", "WINE RED TABLE", "WINE WHITE TABLE",
                             "WINE TABLE RED MERLOT", "DISTILLED GIN 90 PROOF"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
}

// A full category lists at most 198 of its foods; the others are found by name, and no food is
// listed twice.
TEST_F(ShippedDatabaseTest, TheProfessionalListReachesFoodsOnceAndTheRestAreFoundByName) {
    gOptions.database = kDatabaseProfessional;
    // The exact searches below bisect dietfood.dat within the noted length, so it has to be noted
    // after the file was copied and before the first search.
    NoteFoodFileLength();
    const auto reached = FoodsReachedFromTheCategoryList();
    const auto foods = ShippedFoods();
    int unlisted = 0;
    for (const auto& [name, tag] : foods) {
        const auto found = reached.find(name);
        if (found != reached.end()) {
            EXPECT_EQ(found->second, 1) << name;
            continue;
        }
        ++unlisted;
        // SearchFoods upper-cases its argument in place, and the map key is const, so it gets a
        // copy.
        std::string text = name;
        SearchFoods(text, ExactName);
        EXPECT_EQ(ParseFoodName(gFoodString), name);
    }
    // The other direction: a listed name that differs in any way from the one parsed from the file
    // would be missing here.
    for (const auto& [name, count] : reached) EXPECT_TRUE(foods.contains(name)) << name;
    // Integer division rounds the limit down: of 1003 foods at most 249 may be unlisted.
    EXPECT_LT(unlisted, static_cast<int>(foods.size()) / 4);
}

TEST_F(ShippedDatabaseTest, ThePersonalListReachesNoProfessionalFood) {
    gOptions.database = kDatabasePersonal;
    const auto foods = ShippedFoods();
    const auto reached = FoodsReachedFromTheCategoryList();
    // With nothing reached the loop below would pass without checking a food.
    ASSERT_FALSE(reached.empty());
    for (const auto& [name, count] : reached) {
        EXPECT_EQ(count, 1) << name;
        // Has to hold before the next line, where at() throws for an unknown name. The tag's
        // fourth character, index 3, is what tells a professional food.
        ASSERT_TRUE(foods.contains(name)) << name;
        EXPECT_NE(foods.at(name)[3], 'A') << name;
    }
}
}  // namespace
