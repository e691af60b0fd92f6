// The dialogs that name what a person stores (a plan, a food, a recipe) refuse a name holding a tab
// or another control character, and stay open with the name as typed.
#include <gtest/gtest.h>

#include <string>

#include "addfoods/new_food_dialogs.h"
#include "plans/plan_name_dialogs.h"
#include "recipes/recipe_dialogs.h"
#include "recipes/recipe_name_field.h"
#include "support/user_dialog_harness.h"

namespace {
// Runs one script against three naming dialogs, each described by its resource, its procedure, its
// name field and the word its messages use. The script is put together from those values, so a
// further dialog needs only another entry in the list of cases.
struct NameDialogCase {
    const char* resource;
    DialogProcedure procedure;
    int field;
    const char* kind;
};

class NameDialogTest : public testing::TestWithParam<NameDialogCase> {
protected:
    PlannerDirectory directory;
};

TEST_P(NameDialogTest, ANameWithATabIsRefusedAndKeptAsTyped) {
    const NameDialogCase& c = GetParam();
    const std::string field = std::to_string(c.field);
    // Enter is pressed twice: the first, with the tab, must bring the message and leave the dialog
    // and its text alone; the second, with a blank in the tab's place, must be taken and lead back
    // to the main window.
    const std::string script = "type " + field + " \"Oat\tbar\"\nkey enter\nmessage \"Quorvin INPUT ERROR\" \"A " +
                               c.kind + " name cannot hold tabs, line breaks or other control characters.\"\n" +
                               "expect dialog " + c.resource + "\nexpect text " + field + " \"Oat\tbar\"\n" + "type " +
                               field + " \"Oat bar\"\nkey enter\nexpect main\n";
    UserDialogRun run = RunUserDialog(c.resource, c.procedure, script, [] {});
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
}

// The kind also becomes the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Names, NameDialogTest,
                         testing::Values(NameDialogCase{"PLAN_NEWNAME", PLANNEWNAMEDIALOGPROC, 700, "plan"},
                                         NameDialogCase{"NEWNAME_FOOD", FOODNEWNAMEDIALOGPROC, 339, "food"},
                                         NameDialogCase{"RECIPE_NEWNAME", RECIPENEWNAMEDIALOGPROC, kRecipeNameField,
                                                        "recipe"}),
                         [](const auto& test) { return std::string(test.param.kind); });
}  // namespace
