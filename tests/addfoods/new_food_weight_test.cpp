// The weight of a serving must be above 0 as the food line will hold it, not only as typed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "addfoods/new_food.h"
#include "addfoods/new_food_dialogs.h"
#include "platform/files.h"
#include "support/user_dialog_harness.h"
#include "support/working_directory.h"

namespace {
// Types a weight into the "NEW_FOOD" dialog and checks whether the save is taken, judged by the
// figure the file would hold. Each run starts from a cleared food with only a name, and the
// destructor clears that shared food again.
class NewFoodWeightTest : public testing::Test {
protected:
    ~NewFoodWeightTest() override { ClearNewFood(); }
    PlannerDirectory directory;
};

// Types no calories, so a save that is taken needs only the serving and the weight. The caller's
// script goes on from the click on save.
UserDialogRun SaveWithWeight(const std::string& weight, const std::string& after) {
    return RunUserDialog("NEW_FOOD", FOODDIALOGPROC,
                         "type 337 \"1 bar\"\ntype 338 \"" + weight + "\"\nclick 420\n" + after, [] {
                             ClearNewFood();
                             std::strcpy(gNewFood.name, "Oat bar");
                         });
}

TEST_F(NewFoodWeightTest, ThatWouldBeStoredAsZeroIsRefused) {
    // The first two are above 0 as typed, but two decimals leave nothing of them: 0.001 rounds to
    // 0.00.
    for (const char* weight : {"1e-30", "0.001", "0", "-5"}) {
        SCOPED_TRACE(weight);
        UserDialogRun run =
            SaveWithWeight(weight, "message \"Quorvin INPUT ERROR\" \"Must enter valid serving SIZE and "
                                   "WEIGHT.\"\nexpect dialog NEW_FOOD\nclick 2\nexpect main\n");
        EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
        EXPECT_FALSE(FileExists("newfoods.dbs"));
    }
}

TEST_F(NewFoodWeightTest, OfTheSmallestStoredFigureIsTaken) {
    UserDialogRun run = SaveWithWeight("0.01", "expect main\n");
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    // The commas on both sides pin the whole field, so 0.010 or 10.01 would not match.
    EXPECT_NE(WorkingDirectory::Read("newfoods.dbs").find(",OAT BAR,1 BAR,0.01,"), std::string::npos);
}
}  // namespace
