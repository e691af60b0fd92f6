// The benchmark database: the fixture foods read back from their files and taken many times.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fixture.h"
#include "food_database.h"
#include "input_error.h"
#include "multiplied_database.h"
#include "temp_dir.h"

namespace {

// Sorting makes two lists comparable whatever order their foods come in, and a name that occurs
// twice still counts twice.
std::vector<std::string> SortedNames(const std::vector<fooddb::FoodEntry>& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.name);
    std::sort(names.begin(), names.end());
    return names;
}

TEST(MultipliedDatabase, ReadsBackEveryFoodWithItsCategoryAndFields) {
    TempDir dir;
    fooddb::WriteFixtureFoodDatabase(dir.path());
    std::vector<fooddb::FoodEntry> read = fooddb::ReadFoodDatabase(dir.path());
    std::vector<fooddb::FoodEntry> written = fooddb::FixtureFoods();
    // This has to stop the test on a mismatch: the loop below dereferences what find_if returns,
    // which is valid only if every written name was read back.
    ASSERT_EQ(SortedNames(read), SortedNames(written));
    for (const auto& food : written) {
        auto same = std::find_if(read.begin(), read.end(), [&](const auto& entry) { return entry.name == food.name; });
        EXPECT_EQ(same->category, food.category) << food.name;
        EXPECT_EQ(same->tag, food.tag) << food.name;
        EXPECT_EQ(same->serving, food.serving) << food.name;
        EXPECT_EQ(same->values, food.values) << food.name;
    }
}

// Copies keep their category and stay within 40 characters, so the result builds again.
TEST(MultipliedDatabase, CopiesBuildIntoADatabaseOfDistinctNames) {
    TempDir dir;
    fooddb::WriteFixtureFoodDatabase(dir.path());
    const std::vector<fooddb::FoodEntry> copies = fooddb::MultipliedFoods(fooddb::ReadFoodDatabase(dir.path()), 100);
    ASSERT_EQ(copies.size(), fooddb::FixtureFoods().size() * 100);
    // A copy's name ends in a space and its number. The 40-character name is cut to 37 so that \"
    // 99\" brings it back to exactly 40.
    const auto longCopy = std::find_if(copies.begin(), copies.end(), [](const auto& entry) {
        return entry.name == std::string(fooddb::kFixtureLongName).substr(0, 37) + " 99";
    });
    ASSERT_NE(longCopy, copies.end());
    EXPECT_EQ(longCopy->category, 16);
    TempDir big;
    fooddb::BuildAndWriteFoodDatabase(copies, big.path());
    // An equal count after writing and reading shows that no copy was lost on the way.
    EXPECT_EQ(fooddb::ReadFoodDatabase(big.path()).size(), copies.size());
}

TEST(MultipliedDatabase, ARunOffsetPastTheFoodsIsRefused) {
    TempDir dir;
    fooddb::WriteFixtureFoodDatabase(dir.path());
    // The foods file stays as written. The table now has one run whose only offset is 16777216,
    // far beyond the seven fixture records, and the -1 closes the run properly so that the offset
    // alone is at fault.
    dir.Write("cattable.dat", fooddb::LittleEndianBytes({1 << 24, -1}));
    // The single index number points at the start of that run.
    dir.Write("catindex.dat", fooddb::LittleEndianBytes({0}));
    EXPECT_REFUSED(fooddb::ReadFoodDatabase(dir.path()), "past the end");
}

}  // namespace
