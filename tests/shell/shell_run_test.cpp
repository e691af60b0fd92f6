// Start-up and the shell's own commands, run through the whole program.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/main_window.h"
#include "common/nutrient_table.h"
#include "common/report.h"
#include "common/report_graphs.h"
#include "nutrition/food_files.h"
#include "plans/exercise_list.h"
#include "platform/model.h"
#include "shell/title_picture.h"
#include "support/planner_run.h"
#include "support/working_directory.h"
#include "user/options.h"
#include "user/user_record.h"

namespace {
// Runs the whole program on short scripts and then checks its exit code, its output, the files it
// leaves and the global state it set. The program's globals can be read after a run, so a test can
// also spoil them beforehand to prove that start-up resets them. The first group covers start-up
// and the ways to end; the second sends menu commands and looks at the title picture, check marks,
// help and messages.
class PlannerRunTest : public testing::Test {
protected:
    // Google Test builds a new fixture for each test, so the folder is set up before the body runs
    // and gone after it.
    PlannerDirectory directory;
};

TEST_F(PlannerRunTest, ExitDeletesTheScratchFileAndEndsTheRun) {
    WorkingDirectory::Write("temp8534.912", "left over");
    PlannerRun run = RunPlanner("command 99\n");
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_FALSE(std::filesystem::exists("temp8534.912"));
}

TEST_F(PlannerRunTest, ExitWithoutAScratchFileIsNoErrorAndEndsTheRun) {
    // Command 44 must not be reached: the script still has a line left when the program ends,
    // which gives exit code 2 and a diagnostic holding "ended".
    PlannerRun run = RunPlanner("command 99\ncommand 44\n");
    EXPECT_EQ(run.exitCode, 2) << "the program ends before the script does";
    EXPECT_NE(run.diagnostics.find("ended"), std::string::npos) << run.diagnostics;
}

// Only command 99 deletes the scratch file; closing the window takes another path, and the file
// must survive it.
TEST_F(PlannerRunTest, ClosingFromTheSystemMenuKeepsTheScratchFile) {
    WorkingDirectory::Write("temp8534.912", "left over");
    RunPlanner("close\n");
    EXPECT_TRUE(std::filesystem::exists("temp8534.912"));
}

TEST_F(PlannerRunTest, StartUpBringsEveryTableToItsStartState) {
    // Only the length of the food file matters here, so 300 bytes of filler will do.
    WorkingDirectory::Write(kFoodFileName, std::string(300, 'x'));
    // These values are deliberately unlike the start state; if start-up skipped one of the tables,
    // its value would still be here after the run.
    gReport.lineCount = 7;
    gUser.metabolicFactor = 77;
    gOptions.database = 43;
    PlannerRun run = RunPlanner("expect main\n");
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(gReport.lineCount, 0);
    EXPECT_EQ(gUser.age, -1.0f);
    EXPECT_EQ(gUser.metabolicFactor, 0);
    EXPECT_EQ(gOptions.database, 44);
    EXPECT_EQ(gFoodFileLength, 300);
    EXPECT_STREQ(NutrientTable[1].longName, "        Calories");
    EXPECT_STREQ(gExerciseList[0].name, "Backpacking");
    EXPECT_TRUE(gTitlePictureShown);
}

TEST_F(PlannerRunTest, ASecondInstanceFindsTheClassAndStartsNormally) {
    ASSERT_EQ(RunPlanner("expect window \"Quorvin\"\n").exitCode, 0);
    // Spoils the age the first run left at -1, so finding -1 again shows that the second run did
    // its own start-up.
    gUser.age = 30.0f;
    PlannerRun second = RunPlanner("expect window \"Quorvin\"\nexpect menu 44 checked\n");
    EXPECT_EQ(second.exitCode, 0) << second.diagnostics;
    EXPECT_EQ(gUser.age, -1.0f);
    EXPECT_TRUE(gTitlePictureShown);
}

TEST_F(PlannerRunTest, WindowMetricsAndReportButtonsFollowTheFont) {
    PlannerRun run = RunPlanner("expect hidden 1101\nexpect hidden 1102\nexpect hidden 1103\nexpect hidden 1104\n");
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(gCharWidth, 8);
    EXPECT_EQ(gLineHeight, 16);
    // The report is 86 characters wide, 688 pixels at 8 pixels each.
    EXPECT_EQ(gTextReportWidth, 86 * 8);
    // With 8-pixel characters these columns are 6, 16 and 8 characters wide.
    for (auto [kind, width] : {std::pair{ReportKind::Nutrient, 48}, std::pair{ReportKind::DayWeight, 128},
                               std::pair{ReportKind::WeekWeight, 64}}) {
        const ReportGraph* graph = ReportGraphOf(kind);
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(ColumnWidthOf(*graph), width);
    }
    struct Expected {
        HWND button;
        RECT rect;
        DWORD kind;
    };
    // Rectangles are left, top, right, bottom. All four buttons are 21 pixels high, and the two
    // radio buttons share one pixel row: the first ends at 21 and the second starts at 20.
    for (Expected e : {Expected{gGraphicButton, {104, 0, 248, 21}, BS_RADIOBUTTON},
                       Expected{gTextButton, {104, 20, 232, 41}, BS_RADIOBUTTON},
                       Expected{gDoneButton, {12, 2, 84, 23}, BS_PUSHBUTTON},
                       Expected{gPrintButton, {12, 25, 84, 46}, BS_PUSHBUTTON}}) {
        const WindowState* state = FindWindowState(e.button);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->rect, e.rect) << state->text;
        EXPECT_TRUE(state->isButtonOfType(e.kind)) << state->text;
        // The buttons exist from start-up on but stay hidden, as the script's own checks also
        // expect.
        EXPECT_FALSE(state->visible) << state->text;
    }
}
}  // namespace

namespace {
// Adds nothing to its base; it only gives the command tests a suite name of their own.
class ShellCommandsTest : public PlannerRunTest {};

TEST_F(ShellCommandsTest, TheTitlePictureIsCentredAndTheFirstCommandRemovesIt) {
    // The screen is dumped twice but one line of output is expected, because after command 44
    // there is no picture left to list.
    PlannerRun run = RunPlanner("dump screen\ncommand 44\ndump screen\n");
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    // outer 808 x 608: x = 404 - 137, y = 304 - 61 - 8
    EXPECT_EQ(run.output, "bitmap Quorvin 267 235 274 122\n");
    EXPECT_FALSE(gTitlePictureShown);
}

TEST_F(ShellCommandsTest, ADialogCommandRemovesTheTitlePictureForGood) {
    // The dialog first reports an error, whose text does not matter here, and is then left with
    // button 2. The picture must not come back once the dialog is gone.
    PlannerRun run = RunPlanner("command 40\nmessage \"Quorvin ERROR\" *\nclick 2\ndump screen\n");
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(run.output, "");
    EXPECT_FALSE(gTitlePictureShown);
}

TEST_F(ShellCommandsTest, AResizeBeforeAnyCommandErasesThePicture) {
    PlannerRun run = RunPlanner("resize 600 400\ndump screen\n");
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(run.output, "");
    EXPECT_TRUE(gTitlePictureShown) << "the picture is only erased, not removed";
}

TEST_F(ShellCommandsTest, DatabaseCommandsMoveOnlyTheCheckMark) {
    // Commands 43 and 44 exclude each other, while item 12 belongs to another group and keeps its
    // mark. The choice lives in memory only: no options file may appear.
    PlannerRun run = RunPlanner("command 43\nexpect menu 43 checked\nexpect menu 44 unchecked\nexpect menu 12 checked\n"
                                "command 44\nexpect menu 44 checked\nexpect menu 43 unchecked\ndump options\n");
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(run.output,
              "caloriesPerPound=3500\ndatabase=44\ndefaultDatabase=44\nrdaSystem=12\ndefaultRdaSystem=12\n");
    EXPECT_FALSE(std::filesystem::exists(kOptionsFileName));
}

TEST_F(ShellCommandsTest, StoredOptionsSetTheCheckMarks) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes; as a plain C string this text would end at its first byte
    // and the file would be empty.
    WorkingDirectory::Write(kOptionsFileName, "\x00\x80\x3b\x45\x2b\x00\x11\x00"s);
    PlannerRun run = RunPlanner("expect menu 43 checked\nexpect menu 44 unchecked\nexpect menu 17 checked\n"
                                "expect menu 12 unchecked\nexpect menu 17 greyed\n");
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
}

TEST_F(ShellCommandsTest, HelpCommandsOpenTheIndex) {
    WorkingDirectory::CopyData("diethelp.hlp");
    WorkingDirectory::CopyData("WINHELP.HLP");
    PlannerRun run = RunPlanner("command 60\ncommand 61\ndump help\n");
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(run.output, "help \"diethelp.hlp\" index\nhelp \"WINHELP.HLP\" index\n");
}

TEST_F(ShellCommandsTest, AboutShowsTheVersionAndTheNotice) {
    PlannerRun run =
        RunPlanner("command 62\nmessage \"QUORVIN VERSION 1.0\" \"Quorvin diet and exercise planner, version 1.0. "
                   "Copyright (c) 2026 The Quorvin developers.\"\nexpect main\n");
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
}

TEST_F(ShellCommandsTest, AMissingExerciseFileIsReportedAndStartUpGoesOn) {
    // Without the file the run must still reach the main window, with an empty exercise list in
    // place of the usual first entry.
    std::filesystem::remove("exercise.alf");
    PlannerRun run =
        RunPlanner("message \"exercise.alf\" \"file not found.\"\nexpect main\nexpect window \"Quorvin\"\n");
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_STREQ(gExerciseList[0].name, "");
}
}  // namespace
