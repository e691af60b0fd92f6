// The "NEW_FOOD" dialog over newfoods.dbs: a save that fails keeps the dialog and what was typed.
#include <gtest/gtest.h>

#include <cstring>

#include "addfoods/new_food.h"
#include "addfoods/new_food_dialogs.h"
#include "platform/files.h"
#include "platform/rewrite_faults.h"
#include "support/user_dialog_harness.h"

namespace {
class NewFoodDialogTest : public testing::Test {
protected:
    // The fault hook and the new food outlive a test, so both are reset here, even after a failed
    // assertion, to keep them from the next one.
    ~NewFoodDialogTest() override {
        SetRewriteFaultHook(nullptr);
        ClearNewFood();
    }
    PlannerDirectory directory;
};

TEST_F(NewFoodDialogTest, ASaveThatFailsSaysSoAndLeavesTheDialogWithWhatWasTyped) {
    // Fails the rename step alone; the other steps of the rewrite go ahead.
    SetRewriteFaultHook([](RewriteStep step) { return step == RewriteStep::Rename; });
    // The script types three fields, clicks 420 to save and answers the error. It then expects the
    // same dialog with 380 still in field 300, and leaves with button 2.
    UserDialogRun run = RunUserDialog("NEW_FOOD", FOODDIALOGPROC,
                                      "type 337 \"1 bar\"\ntype 338 \"40\"\ntype 300 \"380\"\nclick 420\n"
                                      "message \"Quorvin ERROR\" *\n"
                                      "expect dialog NEW_FOOD\nexpect text 300 \"380\"\nclick 2\nexpect main\n",
                                      [] {
                                          // The script never types a name, so the food is given
                                          // one before the dialog opens.
                                          ClearNewFood();
                                          std::strcpy(gNewFood.name, "Oat bar");
                                      });
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].text, "Error opening temp file.\nThe system refused the save.");
    // With the rename refused, no newfoods.dbs may appear.
    EXPECT_FALSE(FileExists("newfoods.dbs"));
}
}  // namespace
