// EXERCISE_LIST: the chosen exercises join the plan in list order until it is full.
#include <gtest/gtest.h>

#include <cstdio>

#include "plan_fixture.h"
#include "plans/exercise_dialog.h"
#include "support/user_dialog_harness.h"
#include "user/user_record.h"

namespace {
// Drives the exercise list dialog by script and checks what it leaves in gPlan: with one free row
// the first of three chosen exercises takes it, the second raises the message, and the dialog
// closes without asking about the third.
TEST(ExerciseDialog, With88RowsOneOfThreeChosenIsAddedAndThePlanIsFullForTheNext) {
    PlannerDirectory directory;
    UserDialogRun run = RunUserDialog(
        "EXERCISE_LIST", EXERCISESEARCHDIALOGPROC,
        "select 210 #0 #1 #2\nclick 215\nmessage \"Quorvin ERROR\" \"Plan is full. Can't add new exercises.\"\n"
        "expect main\n",
        [] {
            gUser.weight = 150.0f;
            // The names must not begin like a chosen exercise, which would then count as already
            // present and never reach the limit.
            for (int row = 0; row < kPlanRowsFilled - 1; ++row) {
                std::snprintf(gPlan.rowText[row], kPlanRowTextSize, "Sport %d  [1.00 cal/min]", row);
            }
            gPlan.rowCount = kPlanRowsFilled - 1;
        });
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(gPlan.rowCount, kPlanRowsFilled);
    EXPECT_STREQ(gPlan.rowText[kPlanRowsFilled - 1], "Backpacking  [7.70 cal/min]");
}

// An exercise is selected before Cancel, so an empty plan shows that selecting alone adds nothing.
TEST(ExerciseDialog, CancelAddsNothing) {
    PlannerDirectory directory;
    UserDialogRun run =
        RunUserDialog("EXERCISE_LIST", EXERCISESEARCHDIALOGPROC, "select 210 #0\nclick 2\nexpect main\n", [] {});
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(gPlan.rowCount, 0);
}
}  // namespace
