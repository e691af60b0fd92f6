// PLAN_NEWNAME and OPEN_PLAN: a new name checked as it will be stored, the stored names listed in
// byte order, opened, deleted, or nothing chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan_fixture.h"
#include "plans/plan_files.h"
#include "plans/plan_name_dialogs.h"
#include "support/user_dialog_harness.h"

namespace {
using Names = std::vector<std::string>;

class PlanNameDialogs : public testing::Test {
protected:
    // Sets a name before the dialog opens. Both dialogs answer through gPlan.name, and with
    // "Before" in it an empty name afterwards can only mean that the dialog cleared it, which is
    // how it reports that nothing was chosen.
    static UserDialogRun Run(const char* resource, DialogProcedure procedure, const std::string& script,
                             PlanKind kind = WeekMealPlan) {
        return RunUserDialog(resource, procedure, script, [=] {
            gPlanKind = kind;
            std::strcpy(gPlan.name, "Before");
        });
    }
    PlannerDirectory directory;
};

TEST_F(PlanNameDialogs, ANewNameIsRefusedWhenTooShortOrStoredAlreadyAsItWouldBeSaved) {
    // The stored name has a slash because saving turns a comma into one. Typing "Mon,Tue" must
    // therefore be refused, although no record has that exact text.
    WorkingDirectory::Write(kMealPlanFileName, PlanFile({MakePlan("Mon/Tue"), MakePlan("Week 1")}));
    // A name of one character gets the same message as a name already taken, and the field is
    // emptied for another try. The field takes 19 characters, so the last name is cut after
    // "second " and its trailing space is kept.
    UserDialogRun run = Run("PLAN_NEWNAME", PLANNEWNAMEDIALOGPROC,
                            "expect caption \"New Plan\"\n"
                            "type 700 \"W\"\nkey enter\nmessage \"W\" \"Plan already exists.\"\nexpect text 700 \"\"\n"
                            "type 700 \"Week 1\"\nkey enter\nmessage \"Week 1\" \"Plan already exists.\"\n"
                            "type 700 \"Mon,Tue\"\nkey enter\nmessage \"Mon,Tue\" \"Plan already exists.\"\n"
                            "type 700 \"week 1, the second one\"\nexpect text 700 \"week 1, the second \"\n"
                            "key enter\nexpect main\n");
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    // The name handed back already has its comma replaced, so it is the form that was checked
    // against the file and that saving will store.
    EXPECT_STREQ(gPlan.name, "week 1/ the second ");
}

TEST_F(PlanNameDialogs, EscapeGivesUpTheName) {
    UserDialogRun run = Run("PLAN_NEWNAME", PLANNEWNAMEDIALOGPROC, "type 700 \"Week 2\"\nkey escape\nexpect main\n");
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_STREQ(gPlan.name, "");
}

TEST_F(PlanNameDialogs, TheStoredNamesAreListedInByteOrderAndOneOpensWithADoubleClick) {
    // In byte order digits come before capitals and capitals before small letters, so "10 days" is
    // first and "week" follows "Week 1". A name stored twice is listed twice.
    WorkingDirectory::Write(kMealPlanFileName,
                            PlanFile({MakePlan("week"), MakePlan("Week 1", {{"Pie [1 slice]", 250.0f, {"2"}}}),
                                      MakePlan("Apples"), MakePlan("week"), MakePlan("10 days")}));
    UserDialogRun run = Run("OPEN_PLAN", PLANOPENDIALOGPROC,
                            "expect caption \"Open Meal Plan\"\n"
                            "expect list 701 \"10 days\" \"Apples\" \"Week 1\" \"week\" \"week\"\n"
                            "dblclick 701 \"Week 1\"\nexpect main\n");
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_STREQ(gPlan.name, "Week 1");
    // The amount shows that the double click loads the whole record and does not just return its
    // name.
    EXPECT_STREQ(gPlan.amount[0][0], "2");
}

// Open is the default button: Enter in the list opens the plan chosen, in either plan kind.
TEST_F(PlanNameDialogs, EnterOpensThePlanSelected) {
    WorkingDirectory::Write(kMealPlanFileName, PlanFile({MakePlan("Apples"), MakePlan("Week 1")}));
    WorkingDirectory::Write(kExercisePlanFileName, PlanFile({MakePlan("Walks"), MakePlan("Runs")}));
    // The plan chosen is second in the sorted list for both kinds, "Walks" coming after "Runs", so
    // opening the first entry by mistake would fail. Both files exist in each pass, which also
    // shows that the list comes from the file of the current kind.
    for (PlanKind kind : {WeekMealPlan, WeekExercisePlan}) {
        const std::string chosen = kind == WeekMealPlan ? "Week 1" : "Walks";
        UserDialogRun run =
            Run("OPEN_PLAN", PLANOPENDIALOGPROC, "select 701 \"" + chosen + "\"\nkey enter\nexpect main\n", kind);
        ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
        EXPECT_EQ(std::string(gPlan.name), chosen);
    }
}

TEST_F(PlanNameDialogs, OpenWithoutASelectionOrCancelChoosesNothing) {
    WorkingDirectory::Write(kExercisePlanFileName, PlanFile({MakePlan("Walks")}));
    // Open with nothing selected closes the dialog just as Cancel does, and in both cases the
    // empty name tells the caller that there is no plan to edit.
    for (const char* choice : {"click 702\n", "click 2\n"}) {
        UserDialogRun run =
            Run("OPEN_PLAN", PLANOPENDIALOGPROC,
                std::string("expect caption \"Open Exercise Plan\"\n") + choice + "expect main\n", WeekExercisePlan);
        ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
        EXPECT_STREQ(gPlan.name, "") << choice;
    }
}

TEST_F(PlanNameDialogs, WithoutAFileTheListIsEmptyAndSaysNothing) {
    // OpenPlan reports a missing file, but for the list it only means that no plan has been saved
    // yet, so the dialog opens without a message.
    UserDialogRun run = Run("OPEN_PLAN", PLANOPENDIALOGPROC, "expect list 701\nclick 702\nexpect main\n");
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_TRUE(run.messages.empty());
}

TEST_F(PlanNameDialogs, DeleteTakesThePlanOutOfTheListAndTheFileAndStays) {
    WorkingDirectory::Write(kMealPlanFileName, PlanFile({MakePlan("A"), MakePlan("B")}));
    // Button 703 does nothing while no name is selected. Each deletion takes effect at once and
    // leaves the dialog open, so the Cancel at the end does not bring the plans back; it only
    // leaves the name empty.
    UserDialogRun run = Run("OPEN_PLAN", PLANOPENDIALOGPROC,
                            "click 703\nexpect list 701 \"A\" \"B\"\n"
                            "select 701 \"A\"\nclick 703\nexpect dialog OPEN_PLAN\nexpect list 701 \"B\"\n"
                            "select 701 \"B\"\nclick 703\nexpect list 701\nclick 2\nexpect main\n");
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(WorkingDirectory::Read(kMealPlanFileName), "");
    EXPECT_STREQ(gPlan.name, "");
}
}  // namespace
