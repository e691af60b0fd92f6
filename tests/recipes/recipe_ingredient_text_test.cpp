// An ingredient's text "Name [serving]" is cut to its room in recipe.dbs at a character's end:
// an own food of accented letters never leaves half a letter in the record.
#include <gtest/gtest.h>

#include <string>

#include "platform/utf8_text.h"
#include "recipes/recipe_food_rows.h"
#include "recipes/recipe_table.h"
#include "support/user_dialog_harness.h"
#include "support/working_directory.h"

namespace {
class RecipeIngredientText : public testing::Test {
protected:
    RecipeIngredientText() {
        for (const char* file : {"dietfood.dat", "catindex.dat", "cattable.dat"}) PlannerDirectory::CopyData(file);
    }
    PlannerDirectory directory;
};

TEST_F(RecipeIngredientText, OfAccentedLettersIsCutBetweenThem) {
    std::string eAcute9, eAcute7;
    for (int i = 0; i < 9; ++i) eAcute9 += "\xc3\xa9";
    for (int i = 0; i < 7; ++i) eAcute7 += "\xc3\xa9";
    std::string line = "99999,USER,A" + eAcute9 + "," + eAcute7 + ",40";
    for (int i = 0; i < 36; ++i) line += ",1";
    WorkingDirectory::Write("newfoods.dbs", line + "\r\n");
    AddAnswer answer = AddAnswer::Full;
    UserDialogRun run = RunFromMainWindow("", [&] {
        ClearRecipe();
        answer = AddFoodToRecipe("A" + eAcute9);
    });
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    ASSERT_EQ(answer, AddAnswer::Done);
    EXPECT_TRUE(run.messages.empty());
    ASSERT_EQ(gRecipe.ingredientCount, 1);
    const std::string text = gRecipe.ingredientText[0];
    // "A" and 9 letters, " [" and 6 whole letters of the serving: 33 of the 34 bytes.
    EXPECT_EQ(text, "A" + eAcute9 + " [" + eAcute7.substr(0, 12));
    EXPECT_EQ(FitIntoBytes(text, text.size()).size(), text.size());
}
}  // namespace
