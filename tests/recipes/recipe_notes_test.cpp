// Notes are stored whole or refused in words: a save never cuts them short of what was typed.
#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "recipes/recipe_dialogs.h"
#include "recipes/recipe_file.h"
#include "recipes/recipe_fixture.h"
#include "support/user_dialog_harness.h"

namespace {
// Drives the recipe dialog with scripts that type notes and click the save button, then looks at
// what reached the disk. The refused cases must leave no recipe file at all, while the fitting one
// is opened again and compared byte for byte. The fixture writes the foods before each test and
// clears the recipe afterwards, since the recipe is global.
class RecipeNotesTest : public testing::Test {
protected:
    RecipeNotesTest() { WriteRecipeFoods(); }
    ~RecipeNotesTest() override { ClearRecipe(); }
    static UserDialogRun SaveWithNotes(const std::string& notes, const std::string& after) {
        return RunUserDialog("RECIPE", RECIPEDIALOGPROC, "type 114 \"" + notes + "\"\nclick 420\n" + after, [] {
            MakeRecipe("Bake", 4, {{"Banana raw [1 medium]", "2"}});
        });
    }
    PlannerDirectory directory;
};

// Each letter is two bytes in UTF-8: 512 of them make 1024 bytes, one more than the 1023 that fit,
// and 511 make 1022.
std::string Accented(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "\xc3\xa9";
    return text;
}

TEST_F(RecipeNotesTest, TooLongForTheRecordOrWithATabAreRefusedAndNothingIsSaved) {
    const struct {
        std::string notes;
        const char* message;
    } cases[] = {
        {Accented(512), "The notes are too long: 1023 letters fit, and an accented letter or a symbol takes the "
                        "room of 2 to 4."},
        {"Mix\tbake", "The notes cannot hold tabs or control characters other than line breaks."},
        {"Mix\xc3", "The notes hold a broken character; type it again, please."},
    };
    for (const auto& c : cases) {
        // After the refusal the dialog is still open with unsaved notes, so the script leaves it
        // with button 2 and answers yes to the question that follows.
        UserDialogRun run = SaveWithNotes(c.notes, std::string("message \"Quorvin INPUT ERROR\" \"") + c.message +
                                                       "\"\nexpect dialog RECIPE\nclick 2\n"
                                                       "message \"Quorvin\" * yes\nexpect main\n");
        EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
        EXPECT_FALSE(FileExists("recipe.dbs"));
    }
}

TEST_F(RecipeNotesTest, ThatFitAreStoredWhole) {
    UserDialogRun run = SaveWithNotes(Accented(511), "expect main\n");
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    ASSERT_EQ(OpenRecipe("Bake"), 0);
    EXPECT_EQ(std::string(gRecipe.notes), Accented(511));
}
}  // namespace
