// The benchmark database: the fixture foods read back from their files and taken many times.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "fixture.h"
#include "food_database.h"
#include "input_error.h"
#include "multiplied_database.h"
#include "temp_dir.h"

namespace {

// Reads a written database back into entries, multiplies those entries and builds the result
// again. The round trip must keep categories, fields and the unlisted state, and copies must get
// distinct names that still obey the name rules. Further tests cover the limit on listed foods per
// category and the refusal of a table that points outside the foods file. Names are compared
// sorted here because the files order foods differently from the fixture list.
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
    // Stops the test if a name is missing, since the search below uses its result without checking
    // that it found one.
    ASSERT_EQ(SortedNames(read), SortedNames(written));
    for (const auto& food : written) {
        auto same = std::find_if(read.begin(), read.end(), [&](const auto& entry) { return entry.name == food.name; });
        EXPECT_EQ(same->category, food.category) << food.name;
        EXPECT_EQ(same->tag, food.tag) << food.name;
        EXPECT_EQ(same->serving, food.serving) << food.name;
        EXPECT_EQ(same->values, food.values) << food.name;
    }
}

// Copies keep their category and the name rules (at most 25 characters, ending in a letter), so
// the result builds again.
TEST(MultipliedDatabase, CopiesBuildIntoADatabaseOfDistinctNames) {
    TempDir dir;
    fooddb::WriteFixtureFoodDatabase(dir.path());
    const std::vector<fooddb::FoodEntry> copies = fooddb::MultipliedFoods(fooddb::ReadFoodDatabase(dir.path()), 100);
    ASSERT_EQ(copies.size(), fooddb::FixtureFoods().size() * 100);
    // The long name is cut to 20 characters, which leaves a blank and up to four letters within
    // the limit of 25.
    const std::string stem = std::string(fooddb::kFixtureLongName).substr(0, 20);
    const auto longCopies = std::count_if(copies.begin(), copies.end(), [&](const auto& entry) {
        return entry.name.starts_with(stem + " ") && entry.category == 16;
    });
    // One of the hundred keeps the full name, so 99 carry the shortened one.
    EXPECT_EQ(longCopies, 99);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        // The original keeps its 40 characters, so the limit is checked on the others.
        if (copies[i].name == fooddb::kFixtureLongName) continue;
        EXPECT_LE(copies[i].name.size(), 25u) << copies[i].name;
        EXPECT_TRUE(copies[i].name.back() >= 'A' && copies[i].name.back() <= 'Z') << copies[i].name;
    }
    TempDir big;
    fooddb::BuildAndWriteFoodDatabase(copies, big.path());
    // An equal count shows that no copy was lost to a repeated name.
    EXPECT_EQ(fooddb::ReadFoodDatabase(big.path()).size(), copies.size());
    // Numbers run from 00001 and pass over 00700, the mark of recipe foods.
    std::ifstream in(big.path() / "dietfood.dat", std::ios::binary);
    std::vector<std::string> numbers;
    for (std::string line; std::getline(in, line);) numbers.push_back(line.substr(0, 5));
    // Seven foods taken 100 times give exactly 700 records, just enough to reach past the skipped
    // number; the positions read below depend on this.
    ASSERT_GE(numbers.size(), 700u);
    EXPECT_EQ(numbers[0], "00001");
    EXPECT_EQ(numbers[698], "00699");
    EXPECT_EQ(numbers[699], "00701");
    // With one number passed over, the last is one more than the count: 701 for 700 records.
    EXPECT_EQ(std::stoul(numbers.back()), numbers.size() + 1);
}

// A food that no category lists stays a food of the database and its copies stay unlisted.
TEST(MultipliedDatabase, AFoodFoundByNameOnlyIsReadBackAndCopiedUnlisted) {
    auto foods = fooddb::FixtureFoods();
    foods.front().listed = false;
    TempDir dir;
    fooddb::BuildAndWriteFoodDatabase(foods, dir.path());
    const auto read = fooddb::ReadFoodDatabase(dir.path());
    ASSERT_EQ(read.size(), foods.size());
    const auto same =
        std::find_if(read.begin(), read.end(), [&](const auto& e) { return e.name == foods.front().name; });
    ASSERT_NE(same, read.end());
    EXPECT_FALSE(same->listed);
    // The result of three takes includes the food itself, so both it and its copies must be
    // unlisted.
    for (const auto& copy : fooddb::MultipliedFoods({*same}, 3)) EXPECT_FALSE(copy.listed) << copy.name;
}

// A full category lists the foods of lowest rank, then name; the others stay in the database.
TEST(ListAtMost, ListsTheLowestRanksOfAFullCategory) {
    auto foods = fooddb::FixtureFoods();
    // These point into the vector, and the results are read through them after the call, so foods
    // must not grow or be reordered meanwhile.
    std::vector<fooddb::FoodEntry*> beans;
    for (auto& food : foods) {
        if (food.category == 3) beans.push_back(&food);
    }
    ASSERT_EQ(beans.size(), 3u);
    // With room for two of the three beans, the one with the raised rank drops out while the
    // others keep their default rank.
    beans[0]->listRank = 2;
    fooddb::ListAtMost(foods, 2);
    EXPECT_FALSE(beans[0]->listed);
    EXPECT_TRUE(beans[1]->listed);
    EXPECT_TRUE(beans[2]->listed);
    // Foods of the other categories must be untouched by the limit.
    for (const auto& food : foods) EXPECT_TRUE(food.listed || &food == beans[0]) << food.name;
}

TEST(MultipliedDatabase, ARunOffsetPastTheFoodsIsRefused) {
    TempDir dir;
    fooddb::WriteFixtureFoodDatabase(dir.path());
    // Both tables are replaced: the single run starts at 0 and its first entry points to byte
    // 16777216, far beyond the few fixture records.
    dir.Write("cattable.dat", fooddb::LittleEndianBytes({1 << 24, -1}));
    dir.Write("catindex.dat", fooddb::LittleEndianBytes({0}));
    EXPECT_REFUSED(fooddb::ReadFoodDatabase(dir.path()), "past the end");
}

}  // namespace
