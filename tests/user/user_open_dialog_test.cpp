// The "Open A User" dialog: the stored names, opening, deleting and leaving without a choice.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/rewrite_faults.h"
#include "support/user_dialog_harness.h"
#include "support/working_directory.h"
#include "user/user_file.h"
#include "user/user_record_bytes.h"

namespace {
// Sets only what these tests look at. The ages differ from user to user, so gUser.age tells which
// record was read last. strncpy stops one short of the field, leaving its last byte as UserRecord
// initialised it.
std::string StoredUser(const std::string& name, float age) {
    UserRecord user;
    std::strncpy(user.name, name.c_str(), sizeof user.name - 1);
    user.age = age;
    user.category = CategoryFemale;
    UserRecordBytes bytes = EncodeUser(user);
    return std::string(bytes.begin(), bytes.end());
}

class UserOpenDialogTest : public testing::Test {
protected:
    void SetUp() override { WorkingDirectory::Write(kUserFileName, stored); }
    PlannerDirectory directory;
    // A part-record at the end is never listed.
    const std::string stored = StoredUser("zoe", 20.0f) + StoredUser("Bob", 40.0f) + StoredUser("amy", 30.0f) +
                               StoredUser("Cut", 50.0f).substr(0, 41);
};

// Filling the list reads each whole record through gUser, so the age left is 30, from amy, the
// last whole record in the file and not the last in the list. The name is blanked, so no user
// seems to be open.
TEST_F(UserOpenDialogTest, ListsTheWholeRecordsSortedAndLeavesNoName) {
    UserDialogRun run = RunUserOpen("expect caption \"Open A User\"\nexpect list 100 \"amy\" \"Bob\" \"zoe\"\n");
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_STREQ(gUser.name, "");
    EXPECT_EQ(gUser.age, 30.0f) << "the names were read through gUser";
}

// In these scripts 100 is the list, 101 opens, 102 deletes and 2 cancels.
TEST_F(UserOpenDialogTest, OpenReadsTheChosenUser) {
    UserDialogRun run = RunUserOpen("select 100 \"Bob\"\nclick 101\nexpect main\n");
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_STREQ(gUser.name, "Bob");
    EXPECT_EQ(gUser.age, 40.0f);
}

TEST_F(UserOpenDialogTest, ADoubleClickOpens) {
    UserDialogRun run = RunUserOpen("dblclick 100 \"zoe\"\nexpect main\n");
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_STREQ(gUser.name, "zoe");
    EXPECT_EQ(gUser.age, 20.0f);
}

// An age of -2 with an empty name reports that the dialog closed with nothing selected. Delete
// without a selection also closes it and leaves the file alone.
TEST_F(UserOpenDialogTest, EveryButtonWithoutASelectionClosesWithNoSelection) {
    for (const char* button : {"101", "102", "2"}) {
        UserDialogRun run = RunUserOpen(std::string("click ") + button + "\nexpect main\n");
        EXPECT_EQ(run.exitCode, 0) << button << run.diagnostics;
        EXPECT_EQ(gUser.age, -2.0f) << button;
        EXPECT_STREQ(gUser.name, "") << button;
        EXPECT_EQ(WorkingDirectory::Read(kUserFileName), stored) << button;
    }
}

// A selection that is then cancelled gives -1, which callers can tell from the -2 of no selection
// at all.
TEST_F(UserOpenDialogTest, CancelWithASelectionMeansNoUser) {
    UserDialogRun run = RunUserOpen("select 100 \"amy\"\nclick 2\nexpect main\n");
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(gUser.age, -1.0f);
    EXPECT_STREQ(gUser.name, "");
}

TEST_F(UserOpenDialogTest, DeleteRemovesTheUserAtOnceAndTheDialogStaysOpen) {
    // Opening zoe afterwards shows that the list still leads to the right record once an entry has
    // gone: zoe is first in the file but last in the list.
    UserDialogRun run =
        RunUserOpen("select 100 \"Bob\"\nclick 102\nexpect dialog USER_OPEN\nexpect list 100 \"amy\" \"zoe\"\n"
                    "select 100 \"zoe\"\nclick 101\nexpect main\n");
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(WorkingDirectory::Read(kUserFileName),
              StoredUser("zoe", 20.0f) + StoredUser("amy", 30.0f) + StoredUser("Cut", 50.0f).substr(0, 41))
        << "the part-record at the end is kept as it was";
    EXPECT_STREQ(gUser.name, "zoe");
}

TEST_F(UserOpenDialogTest, AFailedDeleteKeepsTheEntryAndTheFile) {
    SetRewriteFaultHook([](RewriteStep step) { return step == RewriteStep::OpenScratch; });
    UserDialogRun run = RunUserOpen("select 100 \"Bob\"\nclick 102\nmessage \"Quorvin ERROR\" *\n"
                                    "expect dialog USER_OPEN\nexpect list 100 \"amy\" \"Bob\" \"zoe\"\n");
    // This fixture has no TearDown to remove the hook, so it is cleared here, before the checks.
    SetRewriteFaultHook({});
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(WorkingDirectory::Read(kUserFileName), stored);
}

// The result is -2, not the -1 of a cancelled selection, so the deleted entry's selection must not
// linger.
TEST_F(UserOpenDialogTest, DeleteLeavesNoSelectionMarked) {
    UserDialogRun run = RunUserOpen("select 100 \"Bob\"\nclick 102\nexpect dialog USER_OPEN\n");
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(gUser.age, -2.0f);
}

TEST_F(UserOpenDialogTest, WithoutAUserFileTheListIsEmptyAndNothingIsShown) {
    // Undoes the file written by SetUp. Listing must neither report the missing file nor create
    // it.
    RemoveFile(kUserFileName);
    UserDialogRun run = RunUserOpen("expect list 100\nclick 2\nexpect main\n");
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_TRUE(run.messages.empty());
    EXPECT_FALSE(FileExists(kUserFileName));
}
}  // namespace
