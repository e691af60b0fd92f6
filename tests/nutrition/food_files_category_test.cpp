// Categories listed from the fixture database: a few foods, a professional-only one, a name of 40
// characters and empty runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/status.h"
#include "fixture.h"
#include "food_files_fixture.h"
#include "nutrition/category_list.h"
#include "nutrition/category_search.h"
#include "platform/win_types.h"

namespace {
constexpr int kBeans = 3;
// A position in the professional list, not a category number like the others; CategoryForListIndex
// has to translate it before a search.
constexpr int kBeansProfessional = 4;
constexpr int kCandy = 16;
constexpr int kFruitFresh = 31;
constexpr int kWendys = 82;

class CategorySearchTest : public FoodFilesTest {
protected:
    // Runs after the base fixture's constructor and before each test body, so every test starts
    // from a full set of files and may delete some.
    CategorySearchTest() { fooddb::WriteFixtureFoodDatabase("."); }
};

TEST_F(CategorySearchTest, ListsACategoryInTheOrderOfItsRun) {
    EXPECT_EQ(CategorySearch(kBeans), 0);
    EXPECT_EQ(ListedFoods(), (std::vector<std::string>{"BAKED BEANS", "KIDNEY BEANS RAW", "LENTILS COOKED"}));
    // The second search must replace the beans, not add to them.
    EXPECT_EQ(CategorySearch(kFruitFresh), 0);
    EXPECT_EQ(ListedFoods(), (std::vector<std::string>{"APPLE RAW", "BANANA RAW"}));
    EXPECT_TRUE(driver.messageBoxes.empty());
}

TEST_F(CategorySearchTest, CutsANameToTwentyFiveCharacters) {
    EXPECT_EQ(CategorySearch(kCandy), 0);
    EXPECT_EQ(ListedFoods(), (std::vector<std::string>{std::string(fooddb::kFixtureLongName).substr(0, 25)}));
}

TEST_F(CategorySearchTest, AnEmptyRunEmptiesTheList) {
    for (int category : {0, kWendys}) {
        // Puts something in the list before each round; otherwise the second category would find
        // it already emptied by the first and prove nothing.
        AppendFoodList("EARLIER FOOD");
        EXPECT_EQ(CategorySearch(category), 0);
        EXPECT_EQ(gFoodList.count, 0) << category;
    }
}

// Unlike an empty run, which clears the list, a number out of range leaves the earlier one
// standing. Both return 0, so only the list tells them apart.
TEST_F(CategorySearchTest, ANumberOutsideTheTableChangesNothing) {
    for (int category : {-1, 85, 1000}) {
        EXPECT_EQ(CategorySearch(category), 0);
        EXPECT_EQ(ListedFoods(), kEarlierListing) << category;
    }
}

TEST_F(CategorySearchTest, ProfessionalFoodsAreReachedOnlyFromTheProfessionalList) {
    // The translation depends on this option, so it must be set before the call: index 4 is
    // category 10 in the personal list, but leads to the professional-only food in the other.
    gOptions.database = kDatabasePersonal;
    EXPECT_EQ(CategoryForListIndex(kBeansProfessional), 10);
    gOptions.database = kDatabaseProfessional;
    EXPECT_EQ(CategorySearch(CategoryForListIndex(kBeansProfessional)), 0);
    EXPECT_EQ(ListedFoods(), (std::vector<std::string>{"MOTH BEAN"}));
}

struct MissingFilesCase {
    std::vector<const char*> removed;
    const char* message;
};

// The parameter comes in through WithParamInterface, so CategorySearchTest itself stays a plain
// fixture for the TEST_F cases above.
class MissingIndexFiles : public CategorySearchTest, public testing::WithParamInterface<MissingFilesCase> {};

TEST_P(MissingIndexFiles, AreShownAndKeepTheEarlierList) {
    for (const char* name : GetParam().removed) std::filesystem::remove(name);
    EXPECT_EQ(CategorySearch(kBeans), kStatusFailed);
    // Comparing the whole vector also checks that a single message is shown, even when all three
    // files are gone.
    EXPECT_EQ(driver.messageBoxes, (std::vector<std::string>{std::string("Quorvin ERROR: ") + GetParam().message}));
    // A failed search must leave the list as it was, so a missing file has to be noticed without
    // losing the earlier foods.
    EXPECT_EQ(ListedFoods(), kEarlierListing);
}

// The files are opened in this order and the first one missing is the one named.
INSTANTIATE_TEST_SUITE_P(
    Files, MissingIndexFiles,
    testing::Values(MissingFilesCase{{"cattable.dat"}, "cattable.dat file not found"},
                    MissingFilesCase{{"dietfood.dat"}, "dietfood.dat file not found"},
                    MissingFilesCase{{"catindex.dat"}, "catindex.dat file not found"},
                    MissingFilesCase{{"catindex.dat", "dietfood.dat"}, "dietfood.dat file not found"},
                    MissingFilesCase{{"catindex.dat", "dietfood.dat", "cattable.dat"}, "cattable.dat file not found"}));
}  // namespace
