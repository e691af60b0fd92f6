// Sorting the list of a name search, found again name by name, and the recipe and additional food
// lists read from their own files.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/status.h"
#include "food_database.h"
#include "food_sort_fixture.h"
#include "nutrition/category_names.h"
#include "nutrition/food_files.h"
#include "platform/win_types.h"

namespace {
// Checks SortFoods where no category index supplies the foods. For a name search the rows on show
// are the input: a test writes a database, fills gFoodList through ShowList, and the sort looks
// each name up again. For the two categories below, the input is a single record file written by
// the test, with no database at all. Both ways end in the same rows of name and value in
// gFoodList, and a file that is missing leaves the earlier rows in place.
constexpr int kRecipes = 83;
constexpr int kAdditionalFoods = 84;
// At 36 characters it is longer than the 25 that Row keeps of a name.
const std::string kLongName = "CHOCOLATE COVERED PEANUT BUTTER CUPS";

std::string FoodName(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "FOOD %03d", i);
    return name;
}

// The length is noted last because it has to be that of the file just written.
void WriteDatabase(const std::vector<SortFood>& foods) {
    std::vector<fooddb::FoodEntry> entries;
    for (const SortFood& food : foods) entries.push_back(SortEntryOf(food, kSortedCategory));
    fooddb::BuildAndWriteFoodDatabase(entries, ".");
    NoteFoodFileLength();
}

void ShowList(const std::vector<std::string>& names) {
    EmptyFoodList();
    for (const std::string& name : names) AppendFoodList(name);
}

// A record line as the recipe and additional food files hold it: gram weight, then calories per
// 100 grams, then 35 zeros.
std::string RecordLine(const std::string& name, const std::string& serving, const std::string& grams,
                       const std::string& calories) {
    // Weight, calories and 35 zeros make 37 values, the last being sodium at index 36.
    std::string line = "00001,TEST," + name + "," + serving + "," + grams + "," + calories;
    for (int i = 0; i < 35; ++i) line += ",0";
    return line + "\r\n";
}

TEST_F(FoodSortTest, ANameSearchIsFoundAgainAndNamesNotFoundDropOut) {
    std::vector<SortFood> foods = kSortFoods;
    foods.push_back({kLongName, "100", "1", "1"});
    WriteDatabase(foods);
    // Five rows go in and three come out. DELTA FOOD is given as a row of an earlier sort, padded
    // and with its value, and must still be recognized by its name; the long name drops out
    // although the database holds it.
    ShowList({"ALPHA FOOD", Row("DELTA FOOD", "20.0"), "NO SUCH FOOD", kLongName, "BRAVO FOOD"});
    EXPECT_EQ(SortFoods(kCategoryOfNameSearch, kCalories, kSortLowToHigh), 0);
    EXPECT_EQ(ListedFoods(), (std::vector<std::string>{Row("DELTA FOOD", "20.0"), Row("ALPHA FOOD", "52.5"),
                                                       Row("BRAVO FOOD", "150")}));
}

TEST_F(FoodSortTest, AFullNameSearchListIsSortedAsFarAsTheTableHolds) {
    std::vector<SortFood> foods;
    std::vector<std::string> names;
    for (int i = 0; i < kFoodListCapacity; ++i) {
        // Food i has 200 - i calories, so the list already stands in the order high to low.
        foods.push_back({FoodName(i), "100", std::to_string(kFoodListCapacity - i), "1"});
        names.push_back(FoodName(i));
    }
    WriteDatabase(foods);
    ShowList(names);
    ASSERT_EQ(gFoodList.count, kFoodListCapacity);
    EXPECT_EQ(SortFoods(kCategoryOfNameSearch, kCalories, kSortHighToLow), 0);
    // The table holds 199 foods, one fewer than the list. FOOD 199, the last row, is left out, and
    // the list ends with FOOD 198 at 200 - 198 = 2.0.
    ASSERT_EQ(gFoodList.count, kSortTableCapacity);
    EXPECT_EQ(std::string(gFoodList.entries[0]), Row(FoodName(0), "200"));
    EXPECT_EQ(std::string(gFoodList.entries[kSortTableCapacity - 1]), Row(FoodName(198), "2.0"));
}

struct OwnFileCase {
    int category;
    const char* fileName;
};

class OwnFileSort : public FoodSortTest, public testing::WithParamInterface<OwnFileCase> {};

TEST_P(OwnFileSort, ListsEveryRecordOfItsFile) {
    WorkingDirectory::Write(GetParam().fileName, RecordLine("SOUP", "1 BOWL", "300", "40") +
                                                     RecordLine("STEW", "1 BOWL", "250", "?") +
                                                     RecordLine("SALAD", "1 PLATE", "80", "20"));
    EXPECT_EQ(SortFoods(GetParam().category, kCalories, kSortLowToHigh), 0);
    // SOUP has 300 x 40 / 100 = 120 and SALAD 80 x 20 / 100 = 16.0; STEW has no calories and goes
    // last, though it stands second in the file.
    EXPECT_EQ(ListedFoods(), (std::vector<std::string>{Row("SALAD", "16.0"), Row("SOUP", "120"), Row("STEW", "NA")}));
    EXPECT_TRUE(driver.messageBoxes.empty());
}

// Unlike the missing files of an indexed category, this one brings no message box; only the status
// tells of it.
TEST_P(OwnFileSort, AMissingFileFailsSilentlyAndKeepsTheList) {
    EXPECT_EQ(SortFoods(GetParam().category, kCalories, kSortLowToHigh), kStatusFailed);
    EXPECT_EQ(ListedFoods(), kEarlierListing);
    EXPECT_TRUE(driver.messageBoxes.empty());
}

// A value left in the table by an earlier sort must not be shown for such a food.
TEST_P(OwnFileSort, ARecordWithoutItsValuesInReachIsShownAndListedWithoutAValue) {
    WorkingDirectory::Write(GetParam().fileName, RecordLine("SOUP", "1 BOWL", "300", "40"));
    // Leaves 120 as the value of the first row. The second sort has one row of the same name, so a
    // leftover value would show up in it.
    EXPECT_EQ(SortFoods(GetParam().category, kCalories, kSortLowToHigh), 0);
    // The comma after the gram weight lies at column 282.
    WorkingDirectory::Write(GetParam().fileName, "00001,TEST,SOUP," + std::string(262, 'X') + ",300,40\r\n");
    EXPECT_EQ(SortFoods(GetParam().category, kCalories, kSortLowToHigh), 0);
    EXPECT_EQ(driver.messageBoxes,
              (std::vector<std::string>{"Quorvin ERROR: Empty gFoodString in NutrientsToBuffer()"}));
    // The sort still succeeds and keeps the food, even though the message was shown.
    EXPECT_EQ(ListedFoods(), (std::vector<std::string>{Row("SOUP", "NA")}));
}

INSTANTIATE_TEST_SUITE_P(Files, OwnFileSort,
                         testing::Values(OwnFileCase{kRecipes, "recifood.dbs"},
                                         OwnFileCase{kAdditionalFoods, "newfoods.dbs"}));

// Ties the bare numbers 83 and 84 used above to the shared category names, so a reordered table is
// noticed here.
TEST(OwnFileCategories, AreTheRecipeAndAdditionalFoodNames) {
    EXPECT_EQ(CategoryNames[kRecipes], kRecipesCategoryName);
    EXPECT_EQ(CategoryNames[kAdditionalFoods], kAdditionalFoodsCategoryName);
}
}  // namespace
