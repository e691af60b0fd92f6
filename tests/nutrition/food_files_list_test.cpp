/*
 * Checks the food list that searches fill and the mapping from a position in the category box to a
 * category number. The list and the options are globals and these tests use no session fixture, so
 * each one first empties the list or resets the options it depends on. Names pass through
 * AppendFoodList and are read back from the list or through its dump. The mapping and the count of
 * listed categories both depend on the database chosen in gOptions.
 */
#include <gtest/gtest.h>

#include <string>

#include "food_files_fixture.h"
#include "nutrition/category_list.h"
#include "nutrition/category_names.h"
#include "nutrition/food_list.h"
#include "platform/inspection.h"
#include "shell/inspections.h"
#include "user/options.h"

#include <sstream>

namespace {
TEST(AppendFoodList, KeepsThirtyFourCharactersOfAName) {
    EmptyFoodList();
    std::string longName(34, 'N');
    // 37 characters go in and the last three, "CUT", are dropped. The short name after it shows
    // that a cut name does not run into the next entry.
    AppendFoodList(longName + "CUT");
    AppendFoodList("APPLE RAW");
    EXPECT_EQ(ListedFoods(), (std::vector<std::string>{longName, "APPLE RAW"}));
}

TEST(AppendFoodList, HoldsTheFirst200Names) {
    EmptyFoodList();
    // Goes five past the capacity; the names count from 0, so "FOOD 199" is the 200th and the last
    // one kept.
    for (int i = 0; i < kFoodListCapacity + 5; ++i) AppendFoodList("FOOD " + std::to_string(i));
    ASSERT_EQ(gFoodList.count, kFoodListCapacity);
    EXPECT_STREQ(gFoodList.entries[kFoodListCapacity - 1], "FOOD 199");
}

// Scripts read the list through "dump foodlist": one name a line, as held.
TEST(AppendFoodList, IsWhatTheFoodListDumpPrints) {
    // The dump is looked up by name, so it has to be registered before FindInspection can return
    // it.
    RegisterQuorvinInspections();
    EmptyFoodList();
    AppendFoodList("APPLE RAW");
    AppendFoodList("BREAD WHITE");
    const Inspection* dump = FindInspection("foodlist");
    ASSERT_NE(dump, nullptr);
    std::ostringstream out;
    (*dump)(out);
    EXPECT_EQ(out.str(), "APPLE RAW\nBREAD WHITE\n");
}

// A position in the category box under one database, and the category it stands for.
struct ListPositionCase {
    std::int16_t database;
    int position;
    int category;
};

class CategoryForListIndexCases : public testing::TestWithParam<ListPositionCase> {};

TEST_P(CategoryForListIndexCases, MapsAListPositionToItsCategory) {
    // Resets the whole options record, because a value set by an earlier case would otherwise
    // still be there.
    gOptions = Options{};
    gOptions.database = GetParam().database;
    EXPECT_EQ(CategoryForListIndex(GetParam().position), GetParam().category);
}

// The personal list leaves categories out, so positions fall behind: 2 is category 3 and 62 is
// category 84. In the professional list the two numbers are equal. A position outside either list,
// -1 included, gives 85, one past the last category.
INSTANTIATE_TEST_SUITE_P(
    Databases, CategoryForListIndexCases,
    testing::Values(ListPositionCase{kDatabasePersonal, 0, 0}, ListPositionCase{kDatabasePersonal, 2, 3},
                    ListPositionCase{kDatabasePersonal, 4, 10}, ListPositionCase{kDatabasePersonal, 10, 21},
                    ListPositionCase{kDatabasePersonal, 61, 83}, ListPositionCase{kDatabasePersonal, 62, 84},
                    ListPositionCase{kDatabasePersonal, 63, 85}, ListPositionCase{kDatabasePersonal, -1, 85},
                    ListPositionCase{kDatabaseProfessional, 2, 2}, ListPositionCase{kDatabaseProfessional, 4, 4},
                    ListPositionCase{kDatabaseProfessional, 84, 84}, ListPositionCase{kDatabaseProfessional, 85, 85},
                    ListPositionCase{kDatabaseProfessional, -1, 85}));

// Counts over all category numbers under the current gOptions.database, so set that before
// calling.
int ListedCategoryCount() {
    int count = 0;
    for (int k = 0; k < kCategoryCount; ++k) count += CategoryIsListed(k);
    return count;
}

TEST(CategoryIsListed, ThePersonalDatabaseLeavesOutTheTwentyTwoProfessionalCategories) {
    gOptions = Options{};
    gOptions.database = kDatabasePersonal;
    // 85 categories less the 22 professional ones. This is also why position 62 is the last valid
    // one in the personal list.
    EXPECT_EQ(ListedCategoryCount(), 63);
    EXPECT_FALSE(CategoryIsListed(2));  // "Baby Foods (A)"
    EXPECT_FALSE(CategoryIsListed(9));  // "Beef (A4)"
    EXPECT_TRUE(CategoryIsListed(3));   // "Beans"
    EXPECT_TRUE(CategoryIsListed(84));  // "ADDITIONAL FOODS"
    gOptions.database = kDatabaseProfessional;
    EXPECT_EQ(ListedCategoryCount(), 85);
}
}  // namespace
