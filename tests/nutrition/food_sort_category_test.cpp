// Sorting the foods of an indexed category by each kind of criterion, and its failures.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/status.h"
#include "food_database.h"
#include "food_sort_fixture.h"
#include "platform/win_types.h"

namespace {
// Runs SortFoods on category 3 of a small database and checks the rows left in gFoodList, the
// status returned and the messages shown. The fixture's constructor writes the database files to
// the current directory before a test starts, with the foods of kSortFoods all in that one
// category; the failure tests then delete or overwrite one of those files. A sort that succeeds
// replaces the list, even with nothing, while one that fails leaves the earlier rows standing.
// LargeCategorySort does without the fixture and builds 250 foods of its own.
class CategorySortTest : public FoodSortTest {
protected:
    CategorySortTest() {
        std::vector<fooddb::FoodEntry> entries;
        for (const SortFood& food : kSortFoods) entries.push_back(SortEntryOf(food, kSortedCategory));
        fooddb::BuildAndWriteFoodDatabase(entries, ".");
    }
};

// A value is grams times the figure per 100 grams, divided by 100: ALPHA FOOD has 50 x 105 / 100 =
// 52.5, while DELTA FOOD and ECHO FOOD tie at 200 x 10 / 100 = 20.0.
const std::vector<std::string> kByCalories = {Row("DELTA FOOD", "20.0"), Row("ECHO FOOD", "20.0"),
                                              Row("ALPHA FOOD", "52.5"), Row("BRAVO FOOD", "150"),
                                              Row("CHARLIE FOOD", "NA")};
const std::vector<std::string> kBySodium = {Row("ECHO FOOD", "1.0"), Row("DELTA FOOD", "2.0"), Row("ALPHA FOOD", "5.0"),
                                            Row("CHARLIE FOOD", "1000"), Row("BRAVO FOOD", "NA")};
// A sort by name lists the bare names, with neither padding nor a value column.
const std::vector<std::string> kByName = {"ALPHA FOOD", "BRAVO FOOD", "CHARLIE FOOD", "DELTA FOOD", "ECHO FOOD"};

struct SortCase {
    // Ends the name of the generated test, so it must be unique in the suite and hold no blanks.
    const char* label;
    int criterion;
    int order;
    std::vector<std::string> expected;
};

class Criteria : public CategorySortTest, public testing::WithParamInterface<SortCase> {};

TEST_P(Criteria, ListTheCategoryInOrder) {
    EXPECT_EQ(SortFoods(kSortedCategory, GetParam().criterion, GetParam().order), 0);
    EXPECT_EQ(ListedFoods(), GetParam().expected);
    EXPECT_TRUE(driver.messageBoxes.empty());
}

// Ties keep category order low to high and reverse it high to low; foods without a value go
// last, then first.
INSTANTIATE_TEST_SUITE_P(
    Sorts, Criteria,
    testing::Values(SortCase{"CaloriesLowToHigh", kCalories, kSortLowToHigh, kByCalories},
                    SortCase{"CaloriesHighToLow", kCalories, kSortHighToLow, Reversed(kByCalories)},
                    SortCase{"SodiumLowToHigh", kSodium, kSortLowToHigh, kBySodium},
                    SortCase{"SodiumHighToLow", kSodium, kSortHighToLow, Reversed(kBySodium)},
                    SortCase{"AlphabeticalLowToHigh", kSortAlphabetical, kSortLowToHigh, kByName},
                    SortCase{"AlphabeticalHighToLow", kSortAlphabetical, kSortHighToLow, Reversed(kByName)}),
    [](const testing::TestParamInfo<SortCase>& test) { return std::string(test.param.label); });

// No food was stored under category 0. That is a success with no rows, not a failure.
TEST_F(CategorySortTest, AnEmptyRunEmptiesTheList) {
    EXPECT_EQ(SortFoods(0, kCalories, kSortLowToHigh), 0);
    EXPECT_EQ(gFoodList.count, 0);
}

// Negative, or missing from an index cut short before the category's entry.
TEST_F(CategorySortTest, ARunStartThatCannotBeUsedSortsAnEmptyList) {
    // Entries count from 0, so -4 is the entry of category 3, and an index of two entries ends
    // before it.
    for (const std::vector<std::int32_t>& runStarts :
         {std::vector<std::int32_t>{0, 0, 0, -4}, std::vector<std::int32_t>{0, 0}}) {
        WorkingDirectory::Write("catindex.dat", fooddb::LittleEndianBytes(runStarts));
        // The first pass leaves the list empty, so a row is put back each time; otherwise a count
        // of 0 would prove nothing in the second pass.
        EmptyFoodList();
        AppendFoodList("EARLIER FOOD");
        EXPECT_EQ(SortFoods(kSortedCategory, kCalories, kSortLowToHigh), 0);
        EXPECT_EQ(gFoodList.count, 0);
    }
    EXPECT_TRUE(driver.messageBoxes.empty());
}

TEST_F(CategorySortTest, ANumberOutsideTheTableFailsAndKeepsTheList) {
    for (int category : {-2, 85}) {
        EXPECT_EQ(SortFoods(category, kCalories, kSortLowToHigh), kStatusFailed);
        EXPECT_EQ(ListedFoods(), kEarlierListing) << category;
    }
}

struct MissingFileCase {
    const char* name;
    const char* message;
};

class MissingFiles : public CategorySortTest, public testing::WithParamInterface<MissingFileCase> {};

TEST_P(MissingFiles, AreShownAndKeepTheList) {
    std::filesystem::remove(GetParam().name);
    EXPECT_EQ(SortFoods(kSortedCategory, kCalories, kSortLowToHigh), kStatusFailed);
    EXPECT_EQ(driver.messageBoxes, (std::vector<std::string>{std::string("Quorvin ERROR: ") + GetParam().message}));
    EXPECT_EQ(ListedFoods(), kEarlierListing);
}

INSTANTIATE_TEST_SUITE_P(Files, MissingFiles,
                         testing::Values(MissingFileCase{"cattable.dat", "cattable.dat file not found"},
                                         MissingFileCase{"dietfood.dat", "dietfood.dat file not found"},
                                         MissingFileCase{"catindex.dat", "catindex.dat file not found"}));

TEST(LargeCategorySort, TakesTheFirst198Records) {
    WorkingDirectory directory;
    FakeDriver driver;
    SetDriver(&driver);
    std::vector<fooddb::FoodEntry> entries;
    for (int i = 0; i < 250; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "FOOD %03d", i);
        // With 100 grams a serving, food i has 250 - i calories, so name order is the reverse of
        // calorie order.
        entries.push_back(SortEntryOf({name, "100", std::to_string(250 - i), "1"}, kSortedCategory));
    }
    fooddb::BuildAndWriteFoodDatabase(entries, ".");
    EXPECT_EQ(SortFoods(kSortedCategory, kCalories, kSortLowToHigh), 0);
    ASSERT_EQ(gFoodList.count, 198);
    // The cut comes before the sort: FOOD 000 to FOOD 197 are taken, and the lowest of them has
    // 250 - 197 = 53 calories. Sorting all 250 first would put FOOD 249 on top with 1.
    EXPECT_EQ(std::string(gFoodList.entries[0]), Row("FOOD 197", "53.0"));
    EXPECT_EQ(std::string(gFoodList.entries[197]), Row("FOOD 000", "250"));
    // The driver is a local of this test, so it is withdrawn before it goes out of scope.
    SetDriver(nullptr);
}
}  // namespace
