// The "FoodSearchPlan" dialog over the shipped food database: the foods chosen become plan rows or
// recipe ingredients, once each, until the table is full.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/dialogs.h"
#include "nutrition/food_row.h"
#include "nutrition/food_search_plan_dialog.h"
#include "nutrition/food_sort.h"
#include "nutrition/sort_table.h"
#include "plans/plan_food_rows.h"
#include "plans/plan_table.h"
#include "recipes/recipe_food_rows.h"
#include "recipes/recipe_table.h"
#include "support/planner_run.h"
#include "support/user_dialog_harness.h"

namespace {
// Drives the FoodSearchPlan dialog with scripts and then reads gPlan or gRecipe to see what Add
// left there. In the scripts 210 is the category list, 211 the food list, 202 the search text and
// 215 the Add button. Where the foods go is decided by gAddFoodTarget, which is set in the setup
// callback given to RunUserDialog. The tests assert the exit code first, because the tables say
// nothing about the dialog when its script failed.
class FoodSearchPlanDialog : public testing::Test {
protected:
    FoodSearchPlanDialog() {
        for (const char* file : {"dietfood.dat", "catindex.dat", "cattable.dat"}) PlannerDirectory::CopyData(file);
    }
    static UserDialogRun Run(const std::string& script, FoodRowTarget target) {
        // The callback captures the target by value, so it does not depend on the parameter of
        // this call.
        return RunUserDialog("FoodSearchPlan", FOODSEARCHPLANDIALOGPROC, script, [=] { gAddFoodTarget = target; });
    }

    // Fills the row texts and the count and leaves amounts and calories as they are. The copy is
    // unbounded: the text must fit a row, and count must not exceed the rows of the table.
    static void PresetPlanRows(int count, const char* text) {
        for (int row = 0; row < count; ++row) std::strcpy(gPlan.rowText[row], text);
        gPlan.rowCount = static_cast<std::int16_t>(count);
    }

    // As a member it is constructed before the constructor body runs, so the directory exists when
    // the files are copied into it.
    PlannerDirectory directory;
};

// Relies on Alcohol being selected when the dialog opens, and fits the plan target alone, since
// the button reads "Add to Recipe" for the other one.
constexpr const char* kAddTwoAlcohols = "expect text 215 \"Add To Plan\"\nexpect selected 210 \"Alcohol\"\n"
                                        "select 211 \"Beer light\" \"Wine red table\"\nclick 215\n";

TEST_F(FoodSearchPlanDialog, TheChosenFoodsBecomePlanRowsWithTheirServingAndCalories) {
    // "expect selected 211" without a name states that no food is selected any more after the Add.
    UserDialogRun run =
        Run(std::string(kAddTwoAlcohols) + "expect selected 211\nclick 2\nexpect main\n", PlanFoodRows());
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    ASSERT_EQ(gPlan.rowCount, 2);
    EXPECT_STREQ(gPlan.rowText[0], "Beer light [12 fl oz]");
    EXPECT_STREQ(gPlan.rowText[1], "Wine red table [5 fl oz]");
    // The float divisor keeps the fraction: 354 * 29 / 100.0f is 102.66, where integer division
    // would give 102. The second food comes to 124.95.
    EXPECT_FLOAT_EQ(gPlan.unitCalories[0], 354 * 29 / 100.0f);
    EXPECT_FLOAT_EQ(gPlan.unitCalories[1], 147 * 85 / 100.0f);
    EXPECT_STREQ(gPlan.amount[1][0], "");
    EXPECT_TRUE(run.messages.empty());
}

// Each Add looks its foods up by name; the list on view must survive it for the next Add and a sort.
TEST_F(FoodSearchPlanDialog, EveryAddFromTheSameListAddsItsFood) {
    // The script never looks at the button text, so it runs unchanged for both targets. Two single
    // Adds come before the sort and one after it.
    const std::string script = "select 211 \"Beer light\"\nclick 215\nselect 211 \"Wine red table\"\nclick 215\n"
                               "click 217\nclick 300\nclick 337\nclick 1\n"
                               // found in the sorted list only when the sort took every food shown
                               "select 211 \"Liquor 80 proof            97.0\"\nclick 215\nclick 2\n";
    UserDialogRun planRun = Run(script, PlanFoodRows());
    ASSERT_EQ(planRun.exitCode, 0) << planRun.diagnostics;
    ASSERT_EQ(gPlan.rowCount, 3);
    EXPECT_STREQ(gPlan.rowText[0], "Beer light [12 fl oz]");
    EXPECT_STREQ(gPlan.rowText[1], "Wine red table [5 fl oz]");
    // Chosen as "Liquor 80 proof" with 97.0 behind it, but the row holds the bare name and the
    // serving.
    EXPECT_STREQ(gPlan.rowText[2], "Liquor 80 proof [1.5 fl oz]");

    // The same choices now have to arrive as three ingredients, so both targets go through the
    // repeated lookups.
    UserDialogRun recipeRun = Run(script, RecipeFoodRows());
    ASSERT_EQ(recipeRun.exitCode, 0) << recipeRun.diagnostics;
    ASSERT_EQ(gRecipe.ingredientCount, 3);
    EXPECT_STREQ(gRecipe.ingredientText[1], "Wine red table [5 fl oz]");
}

TEST_F(FoodSearchPlanDialog, AFoodAlreadyInThePlanInAnyCaseIsSkippedSilently) {
    UserDialogRun run =
        RunUserDialog("FoodSearchPlan", FOODSEARCHPLANDIALOGPROC, std::string(kAddTwoAlcohols) + "click 2\n", [] {
            gAddFoodTarget = PlanFoodRows();
            // The serving differs from the "[12 fl oz]" an Add would write, and the case differs
            // too: the name alone makes a food a duplicate. PresetPlanRows sets the count to 1, so
            // the second row is written by hand and the count raised after it.
            PresetPlanRows(1, "BEER LIGHT [1 can]");
            std::strcpy(gPlan.rowText[1], "Wine Red Table [5 fl oz]");
            gPlan.rowCount = 2;
        });
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(gPlan.rowCount, 2);
    EXPECT_STREQ(gPlan.rowText[0], "BEER LIGHT [1 can]");
    EXPECT_TRUE(run.messages.empty());
}

TEST_F(FoodSearchPlanDialog, APlanRowIsCutToItsWidth) {
    // This food comes from a typed name search instead of a category. The script selects it in
    // capitals, yet the row below starts with a capital and goes on in lower case.
    UserDialogRun run = Run("type 202 \"chicken drumstick\"\nclick 204\nkey enter\n"
                            "select 211 \"CHICKEN DRUMSTICK ROASTED\"\nclick 215\nclick 2\n",
                            PlanFoodRows());
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    ASSERT_EQ(gPlan.rowCount, 1);
    // The text ends after 35 characters, in the middle of the serving: 26 for the name and its
    // space, 9 for "[1 drumst".
    EXPECT_STREQ(gPlan.rowText[0], "Chicken drumstick roasted [1 drumst");
}

TEST_F(FoodSearchPlanDialog, AFullPlanTakesTheFoodsBeforeItAndSaysSo) {
    UserDialogRun run = RunUserDialog(
        "FoodSearchPlan", FOODSEARCHPLANDIALOGPROC,
        std::string(kAddTwoAlcohols) + "message \"Quorvin ERROR\" \"Meal Plan already full.\"\nclick 2\n", [] {
            gAddFoodTarget = PlanFoodRows();
            // Leaves one free row for two chosen foods: Beer light takes it and Wine red table
            // brings the message. The equal Water rows do no harm because they are written
            // directly, without the duplicate check.
            PresetPlanRows(kPlanRowsFilled - 1, "Water [1 cup]");
        });
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(gPlan.rowCount, kPlanRowsFilled);
    EXPECT_STREQ(gPlan.rowText[kPlanRowsFilled - 1], "Beer light [12 fl oz]");
}

TEST_F(FoodSearchPlanDialog, TheRecipeTargetAddsIngredientsCutToTheirWidth) {
    // The drumstick is added twice, yet the count below is 2, so the duplicate check works for
    // recipes as well.
    UserDialogRun run = Run("expect text 215 \"Add to Recipe\"\nselect 210 \"Beef\"\n"
                            "select 211 \"Beef chops raw\"\nclick 215\n"
                            "type 202 \"chicken drumstick\"\nclick 204\nkey enter\n"
                            "select 211 \"CHICKEN DRUMSTICK ROASTED\"\nclick 215\n"
                            "select 211 \"CHICKEN DRUMSTICK ROASTED\"\nclick 215\nclick 2\n",
                            RecipeFoodRows());
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    ASSERT_EQ(gRecipe.ingredientCount, 2);
    // With the recipe as target the plan must stay untouched.
    EXPECT_EQ(gPlan.rowCount, 0);
    EXPECT_STREQ(gRecipe.ingredientText[0], "Beef chops raw [3 oz]");
    // An ingredient holds 34 characters, one fewer than a plan row, so the same food ends in "[1
    // drums" here.
    EXPECT_STREQ(gRecipe.ingredientText[1], "Chicken drumstick roasted [1 drums");
}

TEST_F(FoodSearchPlanDialog, ASortedEntryLosesItsValueColumnBeforeTheLookup) {
    // "#0" picks the first entry by position, since its text carries the sorted value. The lookup
    // succeeds only if that column is taken off first.
    UserDialogRun run =
        Run("click 217\nclick 300\nclick 337\nclick 1\nselect 211 #0\nclick 215\nclick 2\n", PlanFoodRows());
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    ASSERT_EQ(gPlan.rowCount, 1);
    EXPECT_STREQ(gPlan.rowText[0], "Wine non-alcoholic [1 fl oz]");
}

TEST_F(FoodSearchPlanDialog, AnEntryWithoutASortValueKeepsItsColumnAndIsNotFound) {
    // The first entry after this sort has NA where a value would stand. That column is not
    // removed, so the lookup looks for a name that no food has.
    UserDialogRun run = Run("select 210 \"Beef\"\nclick 217\nclick 308\nclick 338\nclick 1\nselect 211 #0\nclick 215\n"
                            "message * \"Unable to find Serving Size\"\nclick 2\n",
                            PlanFoodRows());
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(gPlan.rowCount, 0);
    // Guards the access to the first message below. Its caption is the text that was looked up,
    // with the NA still at its end.
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].caption, "BEEF TOP STEAK 1/8FAT RAW  NA");
}

TEST_F(FoodSearchPlanDialog, AfterASearchThatFoundNothingTheOldEntriesAddNothing) {
    // After the failed search the list box still shows the whole Alcohol listing, although a
    // search without a hit leaves gFoodList empty. Choosing Beer light from those old entries and
    // clicking Add must leave the plan as it was.
    UserDialogRun run =
        Run("type 202 \"zzzqqq\"\nkey enter\n"
            "message \"ZZZQQQ\" \"Unable to find a matching food in database.\"\n"
            "expect list 211 \"Beer light\" \"Beer light bud\" \"Beer light budweiser\""
            " \"Beer light michelob ultra\" \"Beer reg budweiser\" \"Beer regular\" \"Creme de menthe 72 proof\""
            " \"Daiquiri\" \"Daiquiri cnd\" \"Distilled all 100 proof\" \"Distilled all 86 proof\""
            " \"Distilled all 90 proof\" \"Distilled all 94 proof\" \"Distilled gin 90 proof\""
            " \"Distilled rum 80 proof\" \"Distilled vodka 80 proof\" \"Distilled whiskey proof\""
            " \"Liqueur coffee 53 proof\" \"Liqueur coffee 63 proof\" \"Liqueur coffee w/cream\""
            " \"Liquor 80 proof\" \"Pina colada\" \"Pina colada cnd\" \"Tequila sunrise cnd\""
            " \"Whiskey sour cnd\" \"Whiskey sour prep\" \"Whiskey sour w/water pdr\" \"Wine dessert dry\""
            " \"Wine dessert sweet\" \"Wine non-alcoholic\" \"Wine red table\" \"Wine table all\""
            " \"Wine table chardonnay\" \"Wine table gewurztraminer\" \"Wine table gris grigio\""
            " \"Wine table late harvest\" \"Wine table pinot blanc\" \"Wine table red barbera\""
            " \"Wine table red burgundy\" \"Wine table red carignane\" \"Wine table red claret\""
            " \"Wine table red franc\" \"Wine table red gamay\" \"Wine table red lemberger\""
            " \"Wine table red merlot\" \"Wine table red mouvedre\" \"Wine table red petite\""
            " \"Wine table red pinot noir\" \"Wine table red sangiovese\" \"Wine table red sauvignon\""
            " \"Wine table red syrah\" \"Wine table red zinfandel\" \"Wine table sauvignon\""
            " \"Wine table white chenin\" \"Wine table white fume\" \"Wine table white late\""
            " \"Wine table white muller\" \"Wine table white muscat\" \"Wine table white riesling\""
            " \"Wine table white semillon\" \"Wine white table\"\n"
            "select 211 \"Beer light\"\nclick 215\nclick 2\n",
            PlanFoodRows());
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(gPlan.rowCount, 0);
}

TEST_F(FoodSearchPlanDialog, TwoLettersAreTooFewForASearch) {
    // The text is refused before any search: the focus is on the text field and Alcohol is still
    // the selected category. Three letters are the least that is accepted.
    UserDialogRun run = Run("type 202 \"be\"\nkey enter\n"
                            "message \"Quorvin INPUT ERROR\" \"Type in at least 3 letters.\"\n"
                            "expect focus 202\nexpect selected 210 \"Alcohol\"\nclick 2\n",
                            PlanFoodRows());
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
}
}  // namespace
