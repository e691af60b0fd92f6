// The week and day plan editors: totals kept as the user types, the seven lines scrolled over the
// rows, nothing typed below the last row, rows added and deleted, Save and Cancel.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "plan_fixture.h"
#include "plans/plan_dialogs.h"
#include "plans/plan_files.h"
#include "platform/files.h"
#include "platform/rewrite_faults.h"
#include "support/typical_user.h"
#include "support/user_dialog_harness.h"
#include "user/energy_targets.h"
#include "user/user_record.h"

namespace {
class PlanEditor : public testing::Test {
protected:
    static void SetUser() {
        gUser = TypicalUser();
        gMetabolicCoefficient = 0.021f;  // 2061 calories a day at rest
    }
    // Opens the week editor of `kind` on `plan` from the main window.
    static UserDialogRun RunWeek(PlanKind kind, const PlanRecord& plan, const std::string& script) {
        // The setup lambda captures by value, so it carries its own copy of the plan and the kind.
        // It sets all the globals the editor depends on, so nothing left by an earlier run decides
        // the outcome. A kind other than WeekMealPlan opens the exercise dialog.
        return RunUserDialog(kind == WeekMealPlan ? "MealPlan" : "Exercise_Plan", PLANDIALOGPROC, script, [=] {
            SetUser();
            gPlanKind = kind;
            gPlan = plan;
        });
    }
    // There is no plan parameter, because the day editor takes its plan from the day plan's file
    // and not from gPlan. A run after a week plan with three rows still starts empty when no day
    // plan is stored.
    static UserDialogRun RunDay(PlanKind kind, const std::string& script) {
        return RunUserDialog(kind == DayMealPlan ? "DAYMEAL" : "DAYEXERCISE", DAYPLANDIALOGPROC, script, [=] {
            SetUser();
            gPlanKind = kind;
        });
    }
    // Builds `count` numbered rows of 10 calories a unit with blank cells, so that a row can be
    // told by its text and a total by its tens. The count must fit the arrays of PlanRecord, which
    // the loop does not check.
    static PlanRecord Rows(int count) {
        PlanRecord plan = MakePlan("Ten");
        for (int row = 0; row < count; ++row) {
            std::snprintf(plan.rowText[row], kPlanRowTextSize, "Food %d [1 cup]", row);
            plan.unitCalories[row] = 10.0f;
        }
        // The editor goes by rowCount, not by the row texts; without this line the rows filled in
        // above would count as left-overs and show blank.
        plan.rowCount = static_cast<std::int16_t>(count);
        return plan;
    }

    PlannerDirectory directory;
};

TEST_F(PlanEditor, TypingAServingRedoesThatDayAndTheAverage) {
    // Two slices of 250 give 500 for day 1, and the average is spread over all seven days: 500 / 7
    // = 71.4, shown as 71. A cell holds three characters, so "1000" is cut to "100" and gives 100
    // * 250 = 25000, while "2 cups" is cut to "2 c" and still counts as its leading number, 2.
    UserDialogRun run = RunWeek(WeekMealPlan, MakePlan("Pies", {{"Pie [1 slice]", 250.0f, {}}}),
                                "expect caption \"WEEK'S MEAL PLAN  [Pies] [Target calories/day: 2500]\"\n"
                                "expect text 430 \"Pie [1 slice]\"\nexpect text 521 \"0\"\n"
                                "type 471 \"2\"\n"
                                "expect text 531 \"500\"\nexpect text 530 \"0\"\nexpect text 536 \"0\"\n"
                                "expect text 521 \"71\"\n"
                                "type 472 \"1000\"\ntype 473 \"2 cups\"\nexpect text 532 \"25000\"\n"
                                "expect text 533 \"500\"\nclick 2\n"
                                "message \"Quorvin\" \"Discard the changes to Pies?\" yes\nexpect main\n");
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    // The typed text is in gPlan although the changes were discarded: discarding only means that
    // the file is not written.
    EXPECT_STREQ(gPlan.amount[0][1], "2");
    EXPECT_STREQ(gPlan.amount[0][2], "100");
    EXPECT_STREQ(gPlan.amount[0][3], "2 c");
    EXPECT_FALSE(FileExists(kMealPlanFileName)) << "Cancel saves nothing";
}

// A cell keeps what it can hold whole: no control character, no half of a letter beyond ASCII.
TEST_F(PlanEditor, ACellKeepsItsTextUpToAControlOrBrokenCharacterAndNeverHalfALetter) {
    // The first literal is split after \x1b because a hex escape takes in every hex digit that
    // follows, and the "2" would become part of it.
    UserDialogRun run = RunWeek(WeekMealPlan, MakePlan("Pies", {{"Pie [1 slice]", 250.0f, {}}}),
                                "type 470 \"1\x1b"
                                "2\"\ntype 471 \"2\xC3\"\ntype 472 \"1\xC3\xA9\"\n"
                                "type 473 \"12\xC3\xA9\"\ntype 474 \"3\x7f\"\nclick 2\n"
                                "message \"Quorvin\" \"Discard the changes to Pies?\" yes\nexpect main\n");
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_STREQ(gPlan.amount[0][0], "1");
    EXPECT_STREQ(gPlan.amount[0][1], "2");
    // The letter takes two bytes, so "1" and the letter fill the three bytes of a cell exactly.
    EXPECT_STREQ(gPlan.amount[0][2], "1\xC3\xA9");
    // Here the letter would need bytes three and four. Cutting at three bytes would leave its
    // first half in the cell, so the whole letter is dropped.
    EXPECT_STREQ(gPlan.amount[0][3], "12");
    EXPECT_STREQ(gPlan.amount[0][4], "3");
}

TEST_F(PlanEditor, TheLinesScrollOverTenRowsAndTypedCellsGoToTheRowsShown) {
    UserDialogRun run = RunWeek(WeekMealPlan, Rows(10),
                                "scroll 422 lineup\nexpect text 430 \"Food 0 [1 cup]\"\n"
                                "scroll 422 pagedown\nexpect text 430 \"Food 3 [1 cup]\"\n"
                                "expect text 436 \"Food 9 [1 cup]\"\n"
                                "scroll 422 linedown\nexpect text 430 \"Food 3 [1 cup]\"\n"
                                "type 470 \"3\"\nexpect text 530 \"30\"\n"
                                "scroll 422 thumbtrack 1\nexpect text 430 \"Food 3 [1 cup]\"\n"
                                "scroll 422 thumbposition 1\nexpect text 430 \"Food 1 [1 cup]\"\n"
                                "expect text 484 \"3\"\nscroll 422 lineup\nexpect text 430 \"Food 0 [1 cup]\"\n"
                                "click 2\n");
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    // The row index is the one in the plan, not the line on which the cell was typed.
    EXPECT_STREQ(gPlan.amount[3][0], "3");
}

// The caret keeps to the plan's rows: Down and Up a row, the page keys a page, Tab from the last
// cell on view a row on, the view following; the cell then shows the row the caret is on.
TEST_F(PlanEditor, TheKeysMoveTheCaretThroughTheRowsAndTheViewFollows) {
    UserDialogRun run =
        RunWeek(WeekMealPlan, Rows(10),
                "expect focus 470\nfocus 471\n"
                "key down\nkey down\nkey down\nkey down\nkey down\nkey down\nexpect focus 513\nexpect text 430 \"Food "
                "0 [1 cup]\"\n"
                "key down\nexpect focus 513\nexpect text 430 \"Food 1 [1 cup]\"\nexpect text 436 \"Food 7 [1 cup]\"\n"
                "key pagedown\nexpect focus 513\nexpect text 436 \"Food 9 [1 cup]\"\n"
                "key down\nexpect focus 513\nexpect text 436 \"Food 9 [1 cup]\"\n"
                "key pageup\nexpect focus 492\nexpect text 430 \"Food 0 [1 cup]\"\n"
                "key up\nkey up\nkey up\nkey up\nexpect focus 471\nexpect text 430 \"Food 0 [1 cup]\"\n"
                "focus 518\nkey tab\nexpect focus 512\nexpect text 436 \"Food 7 [1 cup]\"\n"
                "key shifttab\nexpect focus 511\nkey enter\nexpect focus 512\nexpect dialog MealPlan\n"
                "type 512 \"3\"\nclick 420\nexpect main\n");
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    // Tab from row 6 brought row 7 onto the last line, so cell 512 wrote to row 7.
    EXPECT_STREQ(gPlan.amount[7][0], "3");
}

// Tab passes by the cells of lines without a row, and the caret does not start in one.
TEST_F(PlanEditor, TheCaretNeverGoesIntoALineWithoutARow) {
    UserDialogRun run = RunWeek(WeekMealPlan, Rows(3),
                                "focus 490\nkey tab\nexpect focus 400\nkey shifttab\nexpect focus 490\n"
                                "key down\nexpect focus 490\nkey pagedown\nexpect focus 490\nclick 2\n");
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    // Without a single row there is no cell to start in, so the focus begins on button 400, and
    // Shift+Tab goes round to Cancel.
    UserDialogRun empty = RunDay(DayMealPlan, "expect focus 400\nkey shifttab\nexpect focus 2\nkey tab\n"
                                              "expect focus 400\nclick 2\n");
    ASSERT_EQ(empty.exitCode, 0) << empty.diagnostics;
}

// Cancel asks before typed cells or deleted rows are lost; No leaves the editor as it was, and
// a cell typed back to what it held counts as no change.
TEST_F(PlanEditor, CancelAfterAChangeAsksAndNoKeepsTheEditor) {
    // After No the typed "2" must still be in its cell. Emptying the cell restores what it held at
    // the start, so the second Cancel closes at once.
    UserDialogRun typed =
        RunWeek(WeekMealPlan, Rows(3),
                "type 471 \"2\"\nkey escape\n"
                "message \"Quorvin\" \"Discard the changes to Ten?\" no\n"
                "expect dialog MealPlan\nexpect text 471 \"2\"\ntype 471 \"\"\nclick 2\nexpect main\n");
    ASSERT_EQ(typed.exitCode, 0) << typed.diagnostics;
    // A single message proves that the second Cancel asked nothing; a flag that is merely set on
    // typing would make it two.
    EXPECT_EQ(typed.messages.size(), 1u);
    // A deletion is not undone by answering No: row 1 stays on the first line, and the next Cancel
    // has to ask again.
    UserDialogRun deleted = RunWeek(WeekMealPlan, Rows(3),
                                    "click 401\nselect 600 \"Food 0 [1 cup]\"\nclick 601\nclick 2\n"
                                    "message \"Quorvin\" \"Discard the changes to Ten?\" no\n"
                                    "expect text 430 \"Food 1 [1 cup]\"\nclick 2\nmessage \"Quorvin\" * yes\n"
                                    "expect main\n");
    ASSERT_EQ(deleted.exitCode, 0) << deleted.diagnostics;
}

TEST_F(PlanEditor, SevenRowsOrFewerDoNotScroll) {
    // Seven rows fill the seven lines exactly, so the highest top row is 7 - 7 = 0 and neither
    // scroll request may move the view.
    UserDialogRun run = RunWeek(WeekMealPlan, Rows(7),
                                "scroll 422 pagedown\nscroll 422 linedown\nexpect text 430 \"Food 0 [1 cup]\"\n"
                                "click 2\n");
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
}

TEST_F(PlanEditor, NothingIsTypedIntoALineWithoutARowAndStaleRowsShowBlank) {
    PlanRecord plan = MakePlan("Two", {{"Pie [1 slice]", 250.0f, {"1"}}});
    std::strcpy(plan.rowText[1], "Left over [1]");  // past the row count: never shown
    std::strcpy(plan.amount[1][0], "9");
    UserDialogRun run = RunWeek(WeekMealPlan, plan,
                                "expect text 431 \"\"\nexpect text 477 \"\"\n"
                                "type 477 \"5\"\nexpect text 477 \"\"\nexpect text 530 \"250\"\n"
                                "click 420\nexpect main\n");
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    // The plan is read back from the file, which shows that the left-over text and amount did not
    // survive the round trip. Otherwise they could turn up again under a row added later.
    ASSERT_EQ(OpenPlan("Two"), 0);
    EXPECT_EQ(gPlan.rowCount, 1);
    EXPECT_STREQ(gPlan.amount[0][0], "1");
    EXPECT_STREQ(gPlan.rowText[1], "");
    EXPECT_STREQ(gPlan.amount[1][0], "");
}

TEST_F(PlanEditor, AnExercisePlanWithoutRowsShowsTheRestingCaloriesEverywhere) {
    // An exercise plan's totals start from the calories burned at rest, not from 0, so with no
    // rows each day and the average come to the same 2061.
    UserDialogRun run = RunWeek(WeekExercisePlan, MakePlan("Rest"),
                                "expect caption \"WEEK'S EXERCISE PLAN  [Rest] [Target calories/day: 2600]\"\n"
                                "expect text 441 \"2061\"\nexpect text 440 \"2061\"\nexpect text 530 \"2061\"\n"
                                "expect text 536 \"2061\"\nclick 2\n");
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
}

TEST_F(PlanEditor, ExercisesAddedFromTheListCountTheirMinutes) {
    // Swimming takes the first line although the script names Walking first, so the 30 minutes
    // belong in cell 477 on the second line. They add 30 * 3.48 = 104.4 to the resting 2061, shown
    // as 2165. The list's padded entry becomes a row text with the rate in brackets.
    UserDialogRun run = RunWeek(WeekExercisePlan, MakePlan("Walks"),
                                "click 400\nexpect dialog EXERCISE_LIST\nexpect checked 220\n"
                                "select 210 \"Walking 3 mph       3.48\" \"Swimming leisurely  6.48\"\nclick 215\n"
                                "expect dialog Exercise_Plan\nexpect text 431 \"Walking 3 mph  [3.48 cal/min]\"\n"
                                "expect text 430 \"Swimming leisurely  [6.48 cal/min]\"\nexpect text 530 \"2061\"\n"
                                "type 477 \"30\"\nexpect text 530 \"2165\"\nclick 420\nexpect main\n");
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(StoredPlanNames(kExercisePlanFileName), (std::vector<std::string>{"Walks"}));
}

TEST_F(PlanEditor, DeletingEveryRowBlanksTheLinesAndTheTotals) {
    // One unit of each row makes 250 + 2 = 252. Selecting both entries at once checks that
    // removing one row does not make the deletion miss the other, and that cells and totals are
    // redrawn with no row left.
    UserDialogRun run =
        RunWeek(WeekMealPlan, MakePlan("Pies", {{"Pie [1 slice]", 250.0f, {"1"}}, {"Tea [1 cup]", 2.0f, {"1"}}}),
                "expect text 530 \"252\"\nclick 401\nexpect dialog DELETE_MEALROW\n"
                "expect caption \"Delete From Mealplan\"\n"
                "expect list 600 \"Pie [1 slice]\" \"Tea [1 cup]\"\n"
                "select 600 #0 #1\nclick 601\nexpect dialog MealPlan\n"
                "expect text 430 \"\"\nexpect text 470 \"\"\nexpect text 530 \"0\"\n"
                "expect text 521 \"0\"\nclick 2\n");
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(gPlan.rowCount, 0);
}

TEST_F(PlanEditor, ADayMealPlanStartsEmptyAndIsSavedUnderItsName) {
    // No day plan is stored yet, which the editor treats as an empty plan and not as an error.
    // Saving it still writes a record, whose name comes from the kind because the user never types
    // one.
    UserDialogRun run =
        RunDay(DayMealPlan, "expect caption \"DAY'S MEAL PLAN [Target cal: 2500]\"\nexpect text 430 \"\"\n"
                            "expect text 521 \"0\"\nclick 420\nexpect main\n");
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(StoredPlanNames(kDayMealFileName), (std::vector<std::string>{"1 DAY MEAL PLAN"}));
}

TEST_F(PlanEditor, ADayPlansTotalFollowsItsOneColumnAndClearWaitsForSave) {
    // The kind has to be set before SaveDayPlan, which picks both the file and the stored name by
    // it.
    gPlanKind = DayMealPlan;
    gPlan = MakePlan("", {{"Oats [1 cup]", 120.0f, {"1"}}});
    SaveDayPlan();
    const std::string saved = WorkingDirectory::Read(kDayMealFileName);
    // A day plan has one column, so 521 is the plain total, 1.5 * 120 = 180, with no division by
    // seven. Button 1003 empties the plan in the editor only; the file changes on Save.
    UserDialogRun run = RunDay(DayMealPlan, "expect text 430 \"Oats [1 cup]\"\nexpect text 521 \"120\"\n"
                                            "type 470 \"1.5\"\nexpect text 521 \"180\"\n"
                                            "click 1003\nexpect text 430 \"\"\nexpect text 521 \"0\"\nclick 2\n"
                                            "message \"Quorvin\" \"Discard the changes to the day's meal plan?\" yes\n"
                                            "expect main\n");
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(WorkingDirectory::Read(kDayMealFileName), saved);

    // The same Clear followed by Save does reach the file: the stored plan keeps its name but has
    // no rows.
    run = RunDay(DayMealPlan, "click 1003\nclick 420\nexpect main\n");
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    gPlanKind = DayMealPlan;
    LoadDayPlan();
    EXPECT_EQ(gPlan.rowCount, 0);
    EXPECT_STREQ(gPlan.name, "1 DAY MEAL PLAN");
}

TEST_F(PlanEditor, ADayExercisePlanWithoutRowsShowsTheRestingCaloriesTwice) {
    // With a single day the day's figure and the total are the same number, so the resting
    // calories appear in both fields.
    UserDialogRun run = RunDay(DayExercisePlan, "expect caption \"DAY'S EXERCISE PLAN [Target cal: 2600]\"\n"
                                                "expect text 440 \"2061\"\nexpect text 441 \"2061\"\nclick 2\n");
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
}
}  // namespace

namespace {
// Runs the editors while every rewrite of a file fails as it opens its scratch file. The hook is
// in place before the test body starts, so nothing in these tests can be stored first.
class PlanEditorSaveFails : public PlanEditor {
protected:
    PlanEditorSaveFails() {
        SetRewriteFaultHook([](RewriteStep step) { return step == RewriteStep::OpenScratch; });
    }
    // The hook is global and would outlast the fixture, making the saves of later tests in the
    // same process fail.
    ~PlanEditorSaveFails() override { SetRewriteFaultHook(nullptr); }
};

TEST_F(PlanEditorSaveFails, TheEditorStaysWithThePlanTypedIn) {
    // The failed save must leave the dialog open with the typed "2", and the plan still counts as
    // changed, so Cancel asks. The day plan was not edited, so after its failed save Cancel closes
    // without a question.
    UserDialogRun week = RunWeek(WeekMealPlan, MakePlan("Pies", {{"Pie [1 slice]", 250.0f, {}}}),
                                 "type 471 \"2\"\nclick 420\nmessage \"Quorvin ERROR\" *\n"
                                 "expect dialog MealPlan\nexpect text 471 \"2\"\nclick 2\n"
                                 "message \"Quorvin\" * yes\nexpect main\n");
    EXPECT_EQ(week.exitCode, 0) << week.diagnostics;
    ASSERT_FALSE(week.messages.empty());
    // The week and day saves word the same failure differently, so each text is checked from the
    // recorded messages; the script accepts any text there.
    EXPECT_EQ(week.messages[0].text, "Error opening temp file.\nThe system refused the save.");
    UserDialogRun day = RunDay(DayMealPlan, "click 420\nmessage \"Quorvin ERROR\" *\n"
                                            "expect dialog DAYMEAL\nclick 2\nexpect main\n");
    EXPECT_EQ(day.exitCode, 0) << day.diagnostics;
    ASSERT_FALSE(day.messages.empty());
    EXPECT_EQ(day.messages[0].text, "PLAN file not found\nThe system refused the save.");
    EXPECT_FALSE(FileExists(kMealPlanFileName));
    EXPECT_FALSE(FileExists(kDayMealFileName));
}
}  // namespace
