// RECIPES and ADDITIONAL FOODS list their own files whole, in file order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/status.h"
#include "food_files_fixture.h"
#include "nutrition/category_search.h"
#include "platform/win_types.h"

namespace {
// Checks the two categories that CategorySearch lists from a file of their own. A parameterised
// test takes the category, the file name and the record prefix from one PseudoCategory, writes
// that file into the working directory, searches, and reads gFoodList, mostly through ListedFoods.
// The fixture has already put two names in that list, so an exact or empty result also shows that
// the search dropped them.
constexpr int kRecipes = 83;
constexpr int kAdditionalFoods = 84;

// The name is followed by 38 fields of 1, one from this line and 37 from the loop, which makes 41
// fields in a record. A comma inside a name would shift the fields after it.
std::string Record(const std::string& number, const std::string& tag, const std::string& name) {
    std::string line = number + "," + tag + "," + name + ",1";
    for (int i = 0; i < 37; ++i) line += ",1";
    return line + "\r\n";
}

struct PseudoCategory {
    int category;
    const char* fileName;
    const char* number;
    const char* tag;
};

class PseudoCategoryTest : public FoodFilesTest, public testing::WithParamInterface<PseudoCategory> {
protected:
    std::string RecordOf(const std::string& name) const { return Record(GetParam().number, GetParam().tag, name); }
};

TEST_P(PseudoCategoryTest, ListsEveryRecordInFileOrder) {
    const std::string thirty(30, 'T');
    const std::string forty(40, 'F');
    // The names are out of alphabetical order, so a sort would show. The 30-character name comes
    // back whole, the 40-character one as its first 34.
    WorkingDirectory::Write(GetParam().fileName,
                            RecordOf("ZUCCHINI BREAD") + RecordOf(thirty) + RecordOf("APPLE PIE") + RecordOf(forty));
    EXPECT_EQ(CategorySearch(GetParam().category), 0);
    EXPECT_EQ(ListedFoods(), (std::vector<std::string>{"ZUCCHINI BREAD", thirty, "APPLE PIE", forty.substr(0, 34)}));
    EXPECT_TRUE(driver.messageBoxes.empty());
}

TEST_P(PseudoCategoryTest, AMissingFileEmptiesTheListSilently) {
    EXPECT_EQ(CategorySearch(GetParam().category), kStatusFailed);
    EXPECT_EQ(gFoodList.count, 0);
    EXPECT_TRUE(driver.messageBoxes.empty());
}

TEST_P(PseudoCategoryTest, AFileOfMoreThan200FoodsListsTheFirst200) {
    std::string file;
    // Writes 220 records, FOOD 0 to FOOD 219, 20 more than the list takes.
    for (int i = 0; i < kFoodListCapacity + 20; ++i) file += RecordOf("FOOD " + std::to_string(i));
    WorkingDirectory::Write(GetParam().fileName, file);
    EXPECT_EQ(CategorySearch(GetParam().category), 0);
    // Stops here on a wrong count, since the next line reads the last slot; counting from 0, that
    // slot holds FOOD 199.
    ASSERT_EQ(gFoodList.count, kFoodListCapacity);
    EXPECT_STREQ(gFoodList.entries[kFoodListCapacity - 1], "FOOD 199");
}

INSTANTIATE_TEST_SUITE_P(Files, PseudoCategoryTest,
                         testing::Values(PseudoCategory{kRecipes, "recifood.dbs", "00700", "RECI"},
                                         PseudoCategory{kAdditionalFoods, "newfoods.dbs", "99999", "USER"}),
                         [](const testing::TestParamInfo<PseudoCategory>& test) {
                             return test.param.category == kRecipes ? "Recipes" : "AdditionalFoods";
                         });

TEST_F(FoodFilesTest, EachPseudoCategoryReadsOnlyItsOwnFile) {
    WorkingDirectory::Write("recifood.dbs", Record("00700", "RECI", "RECIPE FOOD"));
    WorkingDirectory::Write("newfoods.dbs", Record("99999", "USER", "OWN FOOD"));
    EXPECT_EQ(CategorySearch(kRecipes), 0);
    EXPECT_EQ(ListedFoods(), (std::vector<std::string>{"RECIPE FOOD"}));
    // The second search has to replace the listing of the first, not add to it.
    EXPECT_EQ(CategorySearch(kAdditionalFoods), 0);
    EXPECT_EQ(ListedFoods(), (std::vector<std::string>{"OWN FOOD"}));
}
}  // namespace
