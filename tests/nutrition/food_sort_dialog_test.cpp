// The "Food_Sort" dialog opened on the main window: what it shows, and what Done and Cancel leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/dialogs.h"
#include "food_database.h"
#include "food_sort_fixture.h"
#include "nutrition/food_sort_dialog.h"
#include "support/planner_run.h"
#include "support/user_dialog_harness.h"

namespace {
// Runs the sort dialog by script over a small database and a list filled beforehand, then checks
// the global choices, the list and the dialog's result. The choices clicked stay within the dialog
// until Done, which stores them in gSortCriterion and gSortOrder and sorts gCurrentCategory anew.
// Cancel leaves the choices and the list as they were.
const std::vector<std::string> kByName = {"ALPHA FOOD", "BRAVO FOOD", "CHARLIE FOOD", "DELTA FOOD", "ECHO FOOD"};

class FoodSortDialog : public testing::Test {
protected:
    FoodSortDialog() {
        std::vector<fooddb::FoodEntry> entries;
        for (const SortFood& food : kSortFoods) entries.push_back(SortEntryOf(food, kSortedCategory));
        fooddb::BuildAndWriteFoodDatabase(entries, ".");
    }

    // Opens the dialog with the given choices over the earlier listing of the sorted category.
    static UserDialogRun Run(const std::string& script, int criterion, int order) {
        return RunUserDialog("Food_Sort", FOODSORTDIALOGPROC, script, [=] {
            gSortCriterion = criterion;
            gSortOrder = order;
            // Done sorts whatever category is current, so it must be the one the database was
            // filled for.
            gCurrentCategory = kSortedCategory;
            EmptyFoodList();
            for (const std::string& name : kEarlierListing) AppendFoodList(name);
        });
    }

    PlannerDirectory directory;
};

TEST_F(FoodSortDialog, ShowsTheCurrentChoicesAndKeepsOneCheckedInEachGroup) {
    // The criterion buttons carry the criterion's own number, so kSodium shows as 335 checked; 337
    // is low to high and 338 high to low. Clicking in one group must not disturb the other.
    UserDialogRun run = Run("expect caption \"Sort Criterion\"\nexpect checked 335\nexpect unchecked 336\n"
                            "expect checked 338\nexpect unchecked 337\n"
                            "click 301\nexpect checked 301\nexpect unchecked 335\n"
                            "click 337\nexpect checked 337\nexpect unchecked 338\nclick 2\nexpect main\n",
                            kSodium, kSortHighToLow);
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
}

TEST_F(FoodSortDialog, DoneSortsTheCurrentCategoryByTheChoices) {
    UserDialogRun run = Run("click 300\nclick 338\nclick 1\nexpect main\n", kSortAlphabetical, kSortLowToHigh);
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(run.dialogResult, 1);
    EXPECT_EQ(gSortCriterion, kCalories);
    EXPECT_EQ(gSortOrder, kSortHighToLow);
    // The exact reverse of low to high: NA comes first, and the tied ECHO and DELTA change places.
    EXPECT_EQ(ListedFoods(),
              (std::vector<std::string>{Row("CHARLIE FOOD", "NA"), Row("BRAVO FOOD", "150"), Row("ALPHA FOOD", "52.5"),
                                        Row("ECHO FOOD", "20.0"), Row("DELTA FOOD", "20.0")}));
}

TEST_F(FoodSortDialog, DoneWithTheChoicesAsTheyWereListsByName) {
    // No choice is changed, yet Done still sorts: the earlier listing gives way to the names in
    // falling order.
    UserDialogRun run = Run("click 1\nexpect main\n", kSortAlphabetical, kSortHighToLow);
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(ListedFoods(), Reversed(kByName));
}

TEST_F(FoodSortDialog, CancelLeavesTheListAndTheChoices) {
    // The clicks are those of the Done test up to the last, so closing with 2 is what keeps the
    // choices from being stored.
    UserDialogRun run = Run("click 300\nclick 338\nclick 2\nexpect main\n", kSortAlphabetical, kSortLowToHigh);
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(run.dialogResult, 2);
    EXPECT_EQ(gSortCriterion, kSortAlphabetical);
    EXPECT_EQ(gSortOrder, kSortLowToHigh);
    EXPECT_EQ(ListedFoods(), kEarlierListing);
}
}  // namespace
