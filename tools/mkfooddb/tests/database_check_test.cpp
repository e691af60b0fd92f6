// Building refuses what cannot be stored; the read-back check refuses broken files.
#include <gtest/gtest.h>

#include <functional>

#include "database_check.h"
#include "fixture.h"
#include "food_database.h"
#include "input_error.h"
#include "temp_dir.h"

namespace {

using fooddb::FoodDatabase;

// Builds the in-memory images of the three food files from fixture foods and expects refusals by
// message. The first tests spoil the input entries, so the build itself must refuse them. The
// later, parameterised tests build a sound database, confirm that the read-back check passes it,
// damage one image and expect the check to name that damage. Two helpers translate between
// categories, byte offsets and 4-byte table entries so that each damage stays small.
TEST(BuildFoodDatabase, RefusesTwoFoodsOfOneNameNamingBothRows) {
    auto foods = fooddb::FixtureFoods();
    // The copy goes last and gets its own origin, so the message must name the later row as
    // refused and the earlier one as holder of the name.
    foods.push_back(foods.front());
    foods.back().origin = "second.csv line 9";
    EXPECT_REFUSED(fooddb::BuildFoodDatabase(foods),
                   "second.csv line 9: name \"KIDNEY BEANS RAW\" is taken by fixture food");
}

TEST(BuildFoodDatabase, RefusesARecordLongerThanTheReadBuffer) {
    auto foods = fooddb::FixtureFoods();
    foods[0].values[36] = std::string(120, '1');
    EXPECT_REFUSED(fooddb::BuildFoodDatabase(foods), "exceeds 298");
}

TEST(BuildFoodDatabase, RefusesACommaThatWouldSplitTheRecord) {
    auto foods = fooddb::FixtureFoods();
    // Fields are separated by commas, so this serving would be read as two fields and shift the
    // values behind it.
    foods[1].serving = "1 CUP, COOKED";
    EXPECT_REFUSED(fooddb::BuildFoodDatabase(foods), "serving holds a comma");
}

TEST(BuildFoodDatabase, RefusesAPseudoCategory) {
    auto foods = fooddb::FixtureFoods();
    foods[0].category = 83;
    EXPECT_REFUSED(fooddb::BuildFoodDatabase(foods), "category 83 is not one of 0 to 82");
}

TEST(BuildFoodDatabase, AcceptsNoFoodsAtAllAsEmptyRuns) {
    const auto database = fooddb::BuildFoodDatabase({});
    EXPECT_TRUE(database.foods.empty());
    // An empty run is just its end mark, -1, which is four FF bytes; 83 categories give 332 bytes.
    EXPECT_EQ(database.categoryTable, std::string(83 * 4, '\xFF'));
    EXPECT_NO_THROW(fooddb::CheckFoodDatabase(database));
}

// The position counts 4-byte numbers, not bytes: entry 3 overwrites bytes 12 to 15. The length
// stays the same, so other offsets keep their meaning.
void SetNumber(std::string& bytes, std::size_t entry, std::int32_t number) {
    const auto encoded = fooddb::LittleEndianBytes({number});
    bytes.replace(entry * 4, 4, encoded);
}

// The index stores byte offsets into the table; dividing by 4 gives the entry position that
// SetNumber expects.
std::size_t RunStart(const FoodDatabase& database, int category) {
    return static_cast<std::size_t>(fooddb::LittleEndianNumbers(database.categoryIndex).at(category)) / 4;
}

struct Damage {
    const char* what;
    std::function<void(FoodDatabase&)> apply;
    const char* message;
};

class CheckFoodDatabase : public ::testing::TestWithParam<Damage> {};

TEST_P(CheckFoodDatabase, RefusesDamagedFiles) {
    auto database = fooddb::BuildFoodDatabase(fooddb::FixtureFoods());
    // The undamaged database must pass first, or the refusal below would not prove that the damage
    // caused it.
    ASSERT_NO_THROW(fooddb::CheckFoodDatabase(database));
    GetParam().apply(database);
    EXPECT_REFUSED(fooddb::CheckFoodDatabase(database), GetParam().message);
}

// Offset 5 is the comma after the first record's five-digit number, so it lies inside a line. In
// the last case offset 0 is APPLE RAW, already listed under category 31, which is put into the
// candy run as well.
INSTANTIATE_TEST_SUITE_P(
    Damages, CheckFoodDatabase,
    ::testing::Values(Damage{"OffsetInsideALine", [](FoodDatabase& d) { SetNumber(d.categoryTable, 0, 5); },
                             "offset 5 is not the start of a record line"},
                      Damage{"RunWithoutEnd",
                             [](FoodDatabase& d) {
                                 // APPLE RAW leaves the fruit run and takes the place of the table's last -1.
                                 const auto fruit = RunStart(d, 31);
                                 const auto apple = d.categoryTable.substr(fruit * 4, 4);
                                 // The run apple, banana, -1 becomes banana, -1, -1 in the same
                                 // space, so the starts of the later runs still hold.
                                 d.categoryTable.replace(fruit * 4, 8,
                                                         d.categoryTable.substr(fruit * 4 + 4, 4) + "\xFF\xFF\xFF\xFF");
                                 // Category 82 is empty in the fixture, so its whole run is this
                                 // last -1; overwriting it leaves the table without a final end.
                                 d.categoryTable.replace(d.categoryTable.size() - 4, 4, apple);
                             },
                             "run of category 82 \"Wendy's\": does not end with -1"},
                      Damage{"RunStartOutside", [](FoodDatabase& d) { SetNumber(d.categoryIndex, 3, 1 << 20); },
                             "category 3 \"Beans\": starts at 1048576"},
                      Damage{"ShortIndex", [](FoodDatabase& d) { d.categoryIndex.resize(82 * 4); },
                             "is not 83 entries"},
                      Damage{"LfOnlyLineEnd", [](FoodDatabase& d) { d.foods.erase(d.foods.find("\r\n"), 1); },
                             "dietfood.dat line 1: holds a line end"},
                      Damage{"NamesOutOfOrder",
                             [](FoodDatabase& d) {
                                 const auto second = d.foods.find("\r\n") + 2;
                                 d.foods.replace(second + 11, 5, "ZZZZZ");
                             },
                             "dietfood.dat line 3: name is not after"},
                      Damage{"FoodInTwoRuns", [](FoodDatabase& d) { SetNumber(d.categoryTable, RunStart(d, 16), 0); },
                             "is already listed in category"}),
    [](const auto& test) { return std::string(test.param.what); });

}  // namespace
