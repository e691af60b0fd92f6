// The number of people: a number shown in a longer form than the 3 characters read back is scaled
// once, and a stored number no field would take reads as none.
#include <gtest/gtest.h>

#include "recipes/recipe_dialogs.h"
#include "recipes/recipe_file.h"
#include "recipes/recipe_fixture.h"
#include "support/user_dialog_harness.h"

namespace {
class RecipeServesTest : public testing::Test {
protected:
    RecipeServesTest() { WriteRecipeFoods(); }
    ~RecipeServesTest() override { ClearRecipe(); }
    PlannerDirectory directory;
};

TEST_F(RecipeServesTest, AThousandTypedAs1e3IsScaledOnce) {
    UserDialogRun run =
        RunUserDialog("RECIPE", RECIPEDIALOGPROC,
                      "type 122 \"1e3\"\nfocus 114\nexpect text 122 \"1000\"\nexpect text 470 \"500\"\n"
                      "focus 122\nfocus 114\nexpect text 122 \"1000\"\nexpect text 470 \"500\"\n"
                      "expect text 471 \"250\"\nclick 2\n",
                      [] {
                          MakeRecipe("Bake", 4, {{"Banana raw [1 medium]", "2"}, {"Oats rolled [1/3 cup]", "1"}});
                      });
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(gRecipe.serves, 1000);
}

TEST_F(RecipeServesTest, AStoredNumberNoFieldWouldTakeReadsAsNone) {
    const struct {
        int stored;
        int read;
    } cases[] = {{-1, 0}, {-32768, 0}, {10000, 0}, {32767, 0}, {0, 0}, {9999, 9999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        MakeRecipe("Bake", c.stored, {{"Banana raw [1 medium]", "2"}});
        ASSERT_EQ(SaveRecipe(), 0);
        ASSERT_EQ(OpenRecipe("Bake"), 0);
        EXPECT_EQ(gRecipe.serves, c.read);
    }
}
}  // namespace
