// What the menu commands and the System Options dialog leave in globalop.dat, run through the
// whole program.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/rewrite_faults.h"
#include "support/planner_run.h"
#include "support/user_dialog_harness.h"
#include "support/working_directory.h"
#include "user/options.h"

namespace {
using namespace std::string_literals;

// 3000.0f, 43 professional, 17 British.
const std::string kStoredBytes = "\x00\x80\x3b\x45\x2b\x00\x11\x00"s;
// Opens the user dialog, fills in name, age, height and weight, and accepts with Done; the
// metabolic factor keeps the value the dialog offers. The closing line break lets further commands
// follow directly. Those must be std::string literals, since two plain character pointers cannot
// be added.
constexpr const char* kOpenAdult =
    "command 10\ntype 199 \"Ann\"\ntype 160 \"40\"\ntype 161 \"66\"\ntype 162 \"140\"\nclick 190\n";

struct OptionsRun {
    const char* what;
    std::string script;
    std::string bytesAfter;  // empty: globalop.dat keeps kStoredBytes
};

class SystemOptionsRun : public testing::TestWithParam<OptionsRun> {
protected:
    // The directory member is constructed before SetUp runs, so it is already in place when these
    // files are written. Each case starts from the same stored bytes, whatever an earlier one
    // saved.
    void SetUp() override {
        WorkingDirectory::CopyData("RDAS.DAT");
        WorkingDirectory::CopyData("wtable.dat");
        WorkingDirectory::Write(kOptionsFileName, kStoredBytes);
    }
    PlannerDirectory directory;
};

TEST_P(SystemOptionsRun, LeavesTheOptionsFile) {
    PlannerRun run = RunPlanner(GetParam().script);
    // A script that breaks off stops the test here with its diagnostics, as the file's contents
    // would then prove nothing.
    ASSERT_EQ(run.exitCode, 0) << run.diagnostics;
    const std::string& wanted = GetParam().bytesAfter.empty() ? kStoredBytes : GetParam().bytesAfter;
    // Comparing bytes, not values, also fixes the layout: a four-byte float, then the database and
    // the RDA system as two bytes each, low byte first.
    EXPECT_EQ(WorkingDirectory::Read(kOptionsFileName), wanted);
}

// Menu commands change the running choice and leave the file alone, as does leaving the dialog
// with Cancel. After the refused 900, menu item 44 is still checked although the file says 43.
// Saving writes all eight bytes, even when they equal the built-in values. The s suffix is needed
// there because a plain literal would end at its first zero byte.
INSTANTIATE_TEST_SUITE_P(
    Commands, SystemOptionsRun,
    testing::Values(OptionsRun{"DatabaseChoices", "command 44\ncommand 43\ncommand 44\nexpect menu 44 checked\n", ""},
                    OptionsRun{"RdaChoices", kOpenAdult + "command 12\ncommand 16\nexpect menu 16 checked\n"s, ""},
                    OptionsRun{"CancelledDialog", "command 98\nclick 44\nclick 12\ntype 802 \"4000\"\nclick 2\n", ""},
                    OptionsRun{"RefusedNumberThenCancel",
                               "command 98\nclick 44\nclick 12\ntype 802 \"900\"\nclick 420\n"
                               "message \"Quorvin INPUT ERROR\" *\nclick 2\nexpect menu 44 checked\n",
                               ""},
                    // 3500.0f, 44, 12: the built-in values.
                    OptionsRun{"SavedBuiltInValues", "command 98\nclick 44\nclick 12\ntype 802 \"3500\"\nclick 420\n",
                               "\x00\xc0\x5a\x45\x2c\x00\x0c\x00"s},
                    // 1001.0f, 43, 18, saved with a user open.
                    OptionsRun{"SavedWithAUserOpen",
                               kOpenAdult + "command 98\nclick 18\ntype 802 \"1001\"\nclick 420\n"s,
                               "\x00\x40\x7a\x44\x2b\x00\x12\x00"s}),
    [](const testing::TestParamInfo<OptionsRun>& test) { return std::string(test.param.what); });

// The old file stands when the new one cannot be written; the choices still apply for the run.
TEST(SystemOptionsFile, AFailedSaveSaysWhyKeepsTheFileAndTheDialog) {
    PlannerDirectory directory;
    WorkingDirectory::Write(kOptionsFileName, kStoredBytes);
    // Returning true makes that step fail. errno is set beforehand because the message takes its
    // second sentence, about the full disk, from it.
    SetRewriteFaultHook([](RewriteStep step) {
        errno = ENOSPC;
        return step == RewriteStep::CloseScratch;
    });
    UserDialogRun run =
        RunFromMainWindow("command 98\nclick 44\ntype 802 \"2500\"\nclick 420\nmessage \"Quorvin ERROR\" *\n"
                          "expect dialog GLOBAL_OPTIONS\nexpect text 802 \"2500\"\nclick 2\nexpect menu 44 checked\n",
                          [] {});
    // The hook outlives the run, so it is removed before the first ASSERT could leave the test and
    // let later rewrites fail as well.
    SetRewriteFaultHook({});
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].text, "Error opening temp file.\nThe disk is full.");
    EXPECT_EQ(WorkingDirectory::Read(kOptionsFileName), kStoredBytes);
    // The failed rewrite must take its scratch file away again.
    EXPECT_FALSE(std::filesystem::exists("temp8534.912"));
}

TEST(SystemOptionsFile, SavedChoicesAreTheNextRunsStartingState) {
    PlannerDirectory directory;
    // No options file is written beforehand, so what the second run finds comes from this save.
    ASSERT_EQ(RunPlanner("command 98\nclick 43\nclick 15\ntype 802 \"2500\"\nclick 420\n").exitCode, 0);
    PlannerRun next = RunPlanner("expect menu 43 checked\nexpect menu 15 checked\ncommand 98\n"
                                 "expect checked 43\nexpect checked 15\nexpect text 802 \"2500\"\n");
    EXPECT_EQ(next.exitCode, 0) << next.diagnostics;
    // The run leaves gOptions behind in this process, so the values can be checked directly as
    // well as through the menu and the dialog.
    EXPECT_FLOAT_EQ(gOptions.caloriesPerPound, 2500.0f);
    EXPECT_EQ(gOptions.defaultRdaSystem, 15);
    EXPECT_EQ(gOptions.defaultDatabase, 43);
}
}  // namespace
