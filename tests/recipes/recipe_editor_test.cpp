// The recipe editor over a small food database: what a save takes from the fields, and a save
// that fails.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/rewrite_faults.h"
#include "recipes/recipe_dialogs.h"
#include "recipes/recipe_file.h"
#include "recipes/recipe_fixture.h"
#include "support/user_dialog_harness.h"

namespace {
// The directory member is built before the constructor's body runs, so it is in place when the
// foods are written. The destructor takes away the fault hook and clears the recipe, both global,
// so that neither a forced failure nor a leftover recipe reaches the next test.
class RecipeEditorTest : public testing::Test {
protected:
    RecipeEditorTest() { WriteRecipeFoods(); }
    ~RecipeEditorTest() override {
        SetRewriteFaultHook(nullptr);
        ClearRecipe();
    }
    static UserDialogRun RunEditor(const std::string& script) {
        return RunUserDialog("RECIPE", RECIPEDIALOGPROC, script, [] {
            MakeRecipe("Bake", 4, {{"Banana raw [1 medium]", "2"}, {"Oats rolled [1/3 cup]", "1"}});
        });
    }
    PlannerDirectory directory;
};

// Enter in the people's field saves at once: the units follow the new number all the same.
TEST_F(RecipeEditorTest, ANumberOfPeopleTypedJustBeforeASaveRescalesTheSavedUnits) {
    // Going from 4 to 8 people doubles the units: 2 becomes 4.0 and 1 becomes 2.0.
    UserDialogRun run = RunEditor("type 122 \"8\"\nkey enter\nexpect main\n");
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    // Reads the recipe back from the file, so the checks below see what was saved and not what the
    // editor left in gRecipe.
    ASSERT_EQ(OpenRecipe("Bake"), 0);
    EXPECT_EQ(gRecipe.serves, 8);
    EXPECT_STREQ(gRecipe.units[0], "4.0");
    EXPECT_STREQ(gRecipe.units[1], "2.0");
}

// Enter is a new line in the directions and moves on from a units cell; neither saves or closes.
TEST_F(RecipeEditorTest, EnterInTheDirectionsOrAUnitsCellKeepsTheEditorOpen) {
    UserDialogRun run = RunEditor("type 114 \"Mix.\"\nkey enter\nexpect dialog RECIPE\n"
                                  "focus 470\nkey enter\nexpect focus 471\nexpect dialog RECIPE\n"
                                  "key enter\nexpect focus 400\nclick 420\nexpect main\n");
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    ASSERT_EQ(OpenRecipe("Bake"), 0);
    EXPECT_STREQ(gRecipe.notes, "Mix.\r\n");
}

// Over ten ingredients the caret moves a row or a page and the view follows it; Tab from the
// last line on view scrolls one on.
TEST_F(RecipeEditorTest, TheKeysMoveTheCaretThroughTheIngredients) {
    const std::string script = "focus 470\nkey pagedown\nexpect focus 473\nexpect text 430 \"Ingredient 3 [1]\"\n"
                               "key down\nkey down\nkey down\nkey down\nexpect focus 476\n"
                               "expect text 436 \"Ingredient 9 [1]\"\n"
                               "key pageup\nkey up\nexpect focus 472\nexpect text 430 \"Ingredient 0 [1]\"\n"
                               "focus 476\nkey tab\nexpect focus 476\nexpect text 436 \"Ingredient 7 [1]\"\n"
                               "key shifttab\nexpect focus 475\nclick 2\n";
    UserDialogRun run = RunUserDialog("RECIPE", RECIPEDIALOGPROC, script, [] {
        MakeRecipe("Many", 2,
                   {{"Ingredient 0 [1]", "1"},
                    {"Ingredient 1 [1]", "1"},
                    {"Ingredient 2 [1]", "1"},
                    {"Ingredient 3 [1]", "1"},
                    {"Ingredient 4 [1]", "1"},
                    {"Ingredient 5 [1]", "1"},
                    {"Ingredient 6 [1]", "1"},
                    {"Ingredient 7 [1]", "1"},
                    {"Ingredient 8 [1]", "1"},
                    {"Ingredient 9 [1]", "1"}});
    });
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
}

// Cancel and Escape ask before typed units, directions or people are lost; No leaves the editor as
// it was; a recipe shown again unchanged closes at once.
TEST_F(RecipeEditorTest, CancelAfterAChangeAsksAndNoKeepsTheEditor) {
    for (const char* change : {"type 470 \"7\"\n", "type 114 \"Stir.\"\n", "type 122 \"2\"\nfocus 114\n"}) {
        UserDialogRun run =
            RunEditor(std::string(change) + "key escape\n"
                                            "message \"Quorvin\" \"Discard the changes to Bake?\" no\n"
                                            "expect dialog RECIPE\nclick 2\nmessage \"Quorvin\" * yes\nexpect main\n");
        ASSERT_EQ(run.exitCode, 0) << change << run.diagnostics;
    }
    UserDialogRun unchanged = RunEditor("type 470 \"7\"\ntype 470 \"2\"\nclick 2\nexpect main\n");
    ASSERT_EQ(unchanged.exitCode, 0) << unchanged.diagnostics;
    EXPECT_TRUE(unchanged.messages.empty());
}

// Too few people are refused when the field is left; the focus comes back to it.
TEST_F(RecipeEditorTest, ARefusedNumberOfPeopleTakesTheFocusBack) {
    UserDialogRun run = RunEditor("type 122 \"0\"\nfocus 114\n"
                                  "message \"Quorvin INPUT ERROR\" \"Recipe must SERVE at least 1 person.\"\n"
                                  "expect focus 122\nexpect text 122 \"4\"\nclick 2\nexpect main\n");
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
}

// One person is a number of people like any other, to scale from and to scale to.
TEST_F(RecipeEditorTest, OnePersonIsScaledFromAndTo) {
    const struct {
        int serves;
        const char* typed;
        const char* before[2];
        const char* units[2];
    } cases[] = {{1, "3", {"2", "3"}, {"6.0", "9.0"}}, {4, "1", {"2", "6"}, {"0.5", "1.5"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        UserDialogRun run = RunUserDialog(
            "RECIPE", RECIPEDIALOGPROC, std::string("type 122 \"") + c.typed + "\"\nkey enter\nexpect main\n", [&] {
                MakeRecipe("Bake", c.serves,
                           {{"Banana raw [1 medium]", c.before[0]}, {"Oats rolled [1/3 cup]", c.before[1]}});
            });
        ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
        ASSERT_EQ(OpenRecipe("Bake"), 0);
        EXPECT_STREQ(gRecipe.units[0], c.units[0]);
        EXPECT_STREQ(gRecipe.units[1], c.units[1]);
    }
}

TEST_F(RecipeEditorTest, AFractionOfPeopleIsKeptWholeAndNotScaledTwice) {
    // The first ingredient's 2 units for 4 people become 2 * 6.5 / 4 = 3.25, shown as 3.2, while
    // the field itself is cut to 6. Passing through the field again without typing must leave 3.2
    // as it is.
    UserDialogRun run = RunEditor("type 122 \"6.5\"\nfocus 114\nexpect text 122 \"6\"\nexpect text 470 \"3.2\"\n"
                                  "focus 122\nfocus 114\nexpect text 470 \"3.2\"\nclick 2\n");
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(gRecipe.serves, 6);
}

TEST_F(RecipeEditorTest, ASaveThatFailsSaysSoAndKeepsTheEditorWithWhatWasTyped) {
    SetRewriteFaultHook([](RewriteStep step) { return step == RewriteStep::OpenScratch; });
    UserDialogRun run =
        RunEditor("type 470 \"5\"\ntype 114 \"Bake well.\"\nclick 420\n"
                  "message \"Quorvin ERROR\" *\n"
                  "expect dialog RECIPE\nexpect text 470 \"5\"\nexpect text 114 \"Bake well.\"\nclick 2\n"
                  "message \"Quorvin\" \"Discard the changes to Bake?\" yes\nexpect main\n");
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    ASSERT_EQ(run.messages.size(), 2u);
    EXPECT_EQ(run.messages[0].text, "Error opening temp file.\nThe system refused the save.");
    EXPECT_FALSE(FileExists(kRecipeFileName));
}

TEST_F(RecipeEditorTest, AnIngredientThatCannotBeFoundKeepsTheEditorOpen) {
    UserDialogRun run =
        RunUserDialog("RECIPE", RECIPEDIALOGPROC,
                      "click 420\nmessage \"Quorvin ERROR\" \"Unable to find a food listed in the RECIPE!\"\n"
                      "expect dialog RECIPE\nclick 2\n",
                      [] {
                          MakeRecipe("Bake", 4, {{"Kiwi [1]", "2"}});
                      });
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(WorkingDirectory::Read("recifood.dbs"), "");
}
// Only what the person typed makes Next save first; cells filled by scrolling do not.
TEST_F(RecipeEditorTest, NextSavesFirstOnlyWhatWasTyped) {
    // The scroll fills cells without typing, so going to Cake and back must show the 4 people of
    // the saved Bake. After "Typed." the same trip must bring the text back, which it can only do
    // if it was saved on leaving.
    const std::string script = "scroll 422 linedown\nexpect text 430 \"Oats rolled [1/3 cup]\"\nclick 120\n"
                               "expect caption \"RECIPE: Cake\"\nclick 121\nexpect text 122 \"4\"\n"
                               "type 114 \"Typed.\"\nclick 120\nclick 121\nexpect text 114 \"Typed.\"\nclick 2\n";
    UserDialogRun run = RunUserDialog("RECIPE", RECIPEDIALOGPROC, script, [] {
        MakeRecipe("Bake", 4, {{"Banana raw [1 medium]", "2"}});
        SaveRecipe();
        MakeRecipe("Cake", 2, {});
        SaveRecipe();
        const Ingredient banana{"Banana raw [1 medium]", "1"}, oats{"Oats rolled [1/3 cup]", "1"};
        // Not saved: the editor opens on 9 people that exist only in memory, which tells them from
        // the 4 in the file. The two foods alternate, so scrolling by one line changes what a row
        // shows.
        MakeRecipe("Bake", 9, {banana, oats, banana, oats, banana, oats, banana, oats});
    });
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
}
}  // namespace
