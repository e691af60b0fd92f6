// The "NEW_FOOD" dialog over newfoods.dbs: a save that fails keeps the dialog and what was typed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "addfoods/new_food.h"
#include "addfoods/new_food_dialogs.h"
#include "common/nutrient_table.h"
#include "platform/files.h"
#include "platform/rewrite_faults.h"
#include "resources/quorvin_resources.h"
#include "support/user_dialog_harness.h"

namespace {
// Covers the "NEW_FOOD" dialog in two ways: a scripted save that is made to fail, and a walk
// through the dialog's template. The fixture serves only the first; it resets the fault hook and
// gNewFood, which are shared by the whole process. The template test needs no window, only the
// nutrient table, which has to be built before its units are read.
class NewFoodDialogTest : public testing::Test {
protected:
    ~NewFoodDialogTest() override {
        SetRewriteFaultHook(nullptr);
        ClearNewFood();
    }
    PlannerDirectory directory;
};

TEST_F(NewFoodDialogTest, ASaveThatFailsSaysSoAndLeavesTheDialogWithWhatWasTyped) {
    // Only the rename fails, so the dialog learns of the error at the end of an otherwise normal
    // save.
    SetRewriteFaultHook([](RewriteStep step) { return step == RewriteStep::Rename; });
    UserDialogRun run = RunUserDialog("NEW_FOOD", FOODDIALOGPROC,
                                      "type 337 \"1 bar\"\ntype 338 \"40\"\ntype 300 \"380\"\nclick 420\n"
                                      "message \"Quorvin ERROR\" *\n"
                                      "expect dialog NEW_FOOD\nexpect text 300 \"380\"\nclick 2\nexpect main\n",
                                      [] {
                                          ClearNewFood();
                                          std::strcpy(gNewFood.name, "Oat bar");
                                      });
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    // An assertion, not an expectation, since the next line indexes the first message.
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].text, "Error opening temp file.\nThe system refused the save.");
    // There was no file before the save, and a failed one must not leave a new one.
    EXPECT_FALSE(FileExists("newfoods.dbs"));
}
// Values are typed in the units the food file, the reports and the RDAs hold them in (calories
// are labelled "Kcal").
TEST(NewFoodDialogResource, EachNutrientFieldIsLabelledWithItsStoredUnit) {
    BuildNutrientTable();
    const DialogTemplate* dialog = QuorvinResources().findDialog("NEW_FOOD");
    ASSERT_NE(dialog, nullptr);
    // Points at the last static text seen, which is taken as the label of the edit field that
    // follows it.
    const DialogItemTemplate* label = nullptr;
    int checked = 0;
    for (const DialogItemTemplate& item : dialog->items) {
        // Field ids run parallel to the table: 300 is index 1 (calories), 301 is index 2
        // (protein).
        const int index = item.id - 299;
        // Starting at 2 leaves out calories, whose label differs from the unit. The upper bound
        // keeps serving and weight out: 337 and 338 would give 38 and 39, beyond the table.
        if (item.kind == ControlKind::Edit && index >= 2 && index < kNutrientCount && label != nullptr) {
            const std::string unit = std::string("(") + NutrientTable[index].unit + ")";
            EXPECT_TRUE(label->text.ends_with(unit)) << item.id << " \"" << label->text << "\" not in " << unit;
            ++checked;
        }
        if (item.kind == ControlKind::Static) label = &item;
    }
    // Without this count the test would pass if no field matched at all.
    EXPECT_EQ(checked, kNutrientCount - 2);
}
}  // namespace
