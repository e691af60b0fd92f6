// user.dbs: saving, opening and deleting users, byte for byte, and damaged files.
#include "user/user_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/status.h"
#include "platform/files.h"
#include "platform/rewrite_faults.h"
#include "support/typical_user.h"
#include "support/user_dialog_harness.h"
#include "support/working_directory.h"
#include "user/energy_targets.h"
#include "user/user_record_bytes.h"

namespace {
using namespace std::string_literals;

constexpr const char* kRdaFileName = "rdas.dbs";

// Encodes a record into a std::string, which keeps embedded zero bytes, so records can be joined,
// cut and compared whole. Expectations built on it check where records go and that they are copied
// intact. The layout itself is pinned by the bytes spelled out in the first test.
std::string Bytes(const UserRecord& user) {
    UserRecordBytes bytes = EncodeUser(user);
    return std::string(bytes.begin(), bytes.end());
}

// Records lie end to end with no header or separator, so an expected file is the encoded users in
// order.
std::string FileOf(const std::vector<UserRecord>& users) {
    std::string bytes;
    for (const UserRecord& user : users) bytes += Bytes(user);
    return bytes;
}

// A personal RDA record: the name in 40 bytes, then 37 floats of `fill` bytes.
std::string RdaRecord(const std::string& name, char fill) {
    std::string bytes = name;
    // Pads the name with zeros to its full 40 bytes. With 37 x 4 = 148 bytes of fill, a record is
    // 188 bytes long.
    bytes.resize(40, '\0');
    return bytes + std::string(148, fill);
}

// Cuts the file into records and reads only the names, for tests that care about which users are
// stored and in what order. It doesn't go through OpenUser, so gUser stays as the test left it.
std::vector<std::string> StoredNames() {
    std::string bytes = WorkingDirectory::Read(kUserFileName);
    std::vector<std::string> names;
    // The bound needs a whole record to remain, so a part-record at the end is passed over. With
    // 68-byte records, a file of 186 bytes yields names at 0 and 68 and stops at 136.
    for (std::size_t at = 0; at + kUserRecordSize <= bytes.size(); at += kUserRecordSize) {
        UserRecordBytes record;
        std::memcpy(record.data(), bytes.data() + at, kUserRecordSize);
        names.emplace_back(StoredUserName(record));
    }
    return names;
}

// The functions under test take the user to save from the global gUser and leave what they read
// there, so a test fills gUser before SaveUser and looks at it after OpenUser or DeleteUser. Files
// are laid down and read back as raw bytes, independently of the code under test.
class UserFileTest : public testing::Test {
protected:
    // The coefficient is not a fixture member and outlives a test, so it is set again before each
    // one.
    void SetUp() override { gMetabolicCoefficient = 0.021f; }
    // Runs even when an ASSERT ends a test early, so a fault hook can't leak into the next test's
    // rewrites.
    void TearDown() override { SetRewriteFaultHook(nullptr); }
    WorkingDirectory directory;
};

TEST_F(UserFileTest, TheFirstUserIsWrittenFieldByFieldAsItsOnlyRecord) {
    gUser = UserRecord{};
    std::strcpy(gUser.name, "Ann");
    gUser.age = 30.0f;
    gUser.height = 65.0f;
    gUser.weight = 150.0f;
    gUser.metabolicFactor = 50;
    gUser.frameSize = FrameMedium;
    gUser.category = CategoryFemale;
    gUser.activity = ActivityModerate;
    gUser.weightGoal = -1.5f;
    gUser.targetIntake = 1800;
    gUser.targetExpenditure = 2400;
    ASSERT_EQ(SaveUser(), 0);
    // The s suffix applies to the whole run of joined literals and keeps their zero bytes; as a
    // plain C string they would end at the first \x00. Numbers are stored low byte first: 1800 is
    // 0x0708, written 08 07, and 2400 is 0x0960, written 60 09. The record adds up to 40 + 12 + 8
    // + 4 + 4 = 68 bytes.
    const std::string expected = "Ann"s + std::string(37, '\0') +
                                 "\x00\x00\xf0\x41"  // age 30.0
                                 "\x00\x00\x82\x42"  // height 65.0
                                 "\x00\x00\x16\x43"  // weight 150.0
                                 "\x32\x00\x01\x00\x01\x00\x02\x00"
                                 "\x00\x00\xc0\xbf"    // goal -1.5
                                 "\x08\x07\x60\x09"s;  // targets 1800 and 2400
    EXPECT_EQ(WorkingDirectory::Read(kUserFileName), expected);
}

// The first user saved gets the recommended intake for unset targets as every later one does,
// rather than -1 standing as the target in the plan editors and reports.
TEST_F(UserFileTest, AMissingOrTooShortFileGetsTheUserFirstWithUnsetTargetsFilled) {
    for (bool shortFile : {false, true}) {
        std::remove(kUserFileName);
        // One byte short of a 68-byte record, the longest file that still holds no whole user.
        // Those bytes must survive behind the new record.
        const std::string cut = shortFile ? std::string(67, 'x') : std::string();
        if (shortFile) WorkingDirectory::Write(kUserFileName, cut);
        gUser = TypicalUser("Ann");  // 150 pounds, moderate, male: 21 x 150
        gUser.targetIntake = -1;
        gUser.targetExpenditure = -1;
        ASSERT_EQ(SaveUser(), 0);
        EXPECT_EQ(gUser.targetIntake, 3150) << shortFile;
        EXPECT_EQ(gUser.targetExpenditure, 3150) << shortFile;
        EXPECT_EQ(WorkingDirectory::Read(kUserFileName), Bytes(gUser) + cut) << shortFile;
    }
}

TEST_F(UserFileTest, SavingIntoAnExistingFileFillsUnsetTargetsWithTheRecommendedIntake) {
    WorkingDirectory::Write(kUserFileName, FileOf({TypicalUser("Ann")}));
    gUser = TypicalUser("Bob");  // 150 pounds, moderate, male: 21 x 150
    gUser.targetIntake = -1;
    gUser.targetExpenditure = -1;
    ASSERT_EQ(SaveUser(), 0);
    EXPECT_EQ(gUser.targetIntake, 3150);
    EXPECT_EQ(gUser.targetExpenditure, 3150);
    EXPECT_EQ(WorkingDirectory::Read(kUserFileName), FileOf({TypicalUser("Ann"), gUser}));
}

// The intake is set and only the expenditure is -1. The recommended value is not put in for the
// one missing target: with an intake of 2500 the expenditure stays -1.
TEST_F(UserFileTest, SetTargetsAreKept) {
    WorkingDirectory::Write(kUserFileName, FileOf({TypicalUser("Ann")}));
    gUser = TypicalUser("Bob");
    gUser.targetExpenditure = -1;
    ASSERT_EQ(SaveUser(), 0);
    EXPECT_EQ(gUser.targetIntake, 2500);
    EXPECT_EQ(gUser.targetExpenditure, -1);
}

TEST_F(UserFileTest, SavingAStoredUserReplacesItInPlaceAndANewOneIsAppended) {
    WorkingDirectory::Write(kUserFileName, FileOf({TypicalUser("A"), TypicalUser("B"), TypicalUser("C")}));
    // The age of 44 tells the new B from the stored one, so the comparison shows both that the
    // record changed and that it kept its place between A and C.
    gUser = TypicalUser("B", 44.0f);
    ASSERT_EQ(SaveUser(), 0);
    EXPECT_EQ(WorkingDirectory::Read(kUserFileName),
              FileOf({TypicalUser("A"), TypicalUser("B", 44.0f), TypicalUser("C")}));

    gUser = TypicalUser("D");
    ASSERT_EQ(SaveUser(), 0);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"A", "B", "C", "D"}));
}

// The first record of the name takes the new data and later ones are left out. A, B, A, C becomes
// A, B, C, with age 60 in the first place.
TEST_F(UserFileTest, LaterRecordsOfTheSameNameAreDropped) {
    WorkingDirectory::Write(kUserFileName,
                            FileOf({TypicalUser("A"), TypicalUser("B"), TypicalUser("A"), TypicalUser("C")}));
    gUser = TypicalUser("A", 60.0f);
    ASSERT_EQ(SaveUser(), 0);
    EXPECT_EQ(WorkingDirectory::Read(kUserFileName),
              FileOf({TypicalUser("A", 60.0f), TypicalUser("B"), TypicalUser("C")}));
}

// 39 characters and a terminator fill the 40-byte field exactly. "ann" and "Ann" are two users:
// saving "Ann" appends a third record instead of replacing the first.
TEST_F(UserFileTest, NamesAreComparedExactlyAndThirtyNineCharactersFit) {
    const std::string longest(39, 'n');
    WorkingDirectory::Write(kUserFileName, FileOf({TypicalUser("ann"), TypicalUser(longest, 51.0f)}));
    gUser = TypicalUser("Ann", 22.0f);
    ASSERT_EQ(SaveUser(), 0);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"ann", longest, "Ann"}));

    ASSERT_EQ(OpenUser(longest.c_str()), 0);
    EXPECT_EQ(std::string(gUser.name), longest);
    EXPECT_EQ(gUser.age, 51.0f);
    ASSERT_EQ(OpenUser("Ann"), 0);
    EXPECT_EQ(gUser.age, 22.0f);
}

// The wanted record stands between two others, and gUser is cleared first, so matching values can
// only have come from the right record. Comparing the encoded bytes covers every stored field at
// once.
TEST_F(UserFileTest, OpeningReadsEveryFieldBack) {
    UserRecord stored = TypicalUser("Kim", 41.5f);
    stored.weightGoal = -0.5f;
    stored.category = CategoryLactatingSecondHalf;
    WorkingDirectory::Write(kUserFileName, FileOf({TypicalUser("Lee"), stored, TypicalUser("Max")}));
    gUser = UserRecord{};
    ASSERT_EQ(OpenUser("Kim"), 0);
    EXPECT_EQ(Bytes(gUser), Bytes(stored));
}

// With no file there are no records to pass through gUser, so it keeps its old contents. A failed
// search of an existing file does overwrite it, as the part-record test shows.
TEST_F(UserFileTest, OpeningWithoutAFileChangesNothing) {
    gUser = TypicalUser("Kept", 33.0f);
    EXPECT_NE(OpenUser("Kept"), 0);
    EXPECT_EQ(Bytes(gUser), Bytes(TypicalUser("Kept", 33.0f)));
}

TEST_F(UserFileTest, DeletingRemovesTheUserAndItsPersonalRdasOnly) {
    WorkingDirectory::Write(kUserFileName, FileOf({TypicalUser("A"), TypicalUser("B"), TypicalUser("C", 70.0f)}));
    WorkingDirectory::Write(kRdaFileName, RdaRecord("A", 'a') + RdaRecord("B", 'b') + RdaRecord("C", 'c'));
    // Both files lose B's record, and the remaining ones close up in their old order. gUser is
    // used as the buffer on the way, so it ends as the last record read, C with age 70. Callers
    // can't expect the user they had open to still be there after a delete.
    ASSERT_EQ(DeleteUser("B"), 0);
    EXPECT_EQ(WorkingDirectory::Read(kUserFileName), FileOf({TypicalUser("A"), TypicalUser("C", 70.0f)}));
    EXPECT_EQ(WorkingDirectory::Read(kRdaFileName), RdaRecord("A", 'a') + RdaRecord("C", 'c'));
    EXPECT_EQ(std::string(gUser.name), "C") << "the records passed through gUser";
    EXPECT_EQ(gUser.age, 70.0f);
}

TEST_F(UserFileTest, DeletingAUserWithoutPersonalRdasKeepsTheirRecords) {
    WorkingDirectory::Write(kUserFileName, FileOf({TypicalUser("A"), TypicalUser("B")}));
    // "Bo" begins with "B", so a comparison of only the deleted name's length would wrongly drop
    // this table.
    const std::string rdas = RdaRecord("A", 'a') + RdaRecord("Bo", 'b');
    WorkingDirectory::Write(kRdaFileName, rdas);
    ASSERT_EQ(DeleteUser("B"), 0);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"A"}));
    EXPECT_EQ(WorkingDirectory::Read(kRdaFileName), rdas);
}

TEST_F(UserFileTest, DeletingTheNameHeldInGUserStillRemovesItsPersonalRdas) {
    WorkingDirectory::Write(kUserFileName, FileOf({TypicalUser("A"), TypicalUser("B")}));
    WorkingDirectory::Write(kRdaFileName, RdaRecord("A", 'a') + RdaRecord("B", 'b'));
    gUser = TypicalUser("A");
    // The argument points into gUser.name, which the delete overwrites as records pass through it:
    // by the end of user.dbs it reads "B". The name therefore has to be kept aside before the
    // first read, or the second step would remove B's table and leave A's.
    ASSERT_EQ(DeleteUser(gUser.name), 0);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(WorkingDirectory::Read(kRdaFileName), RdaRecord("B", 'b'));
}

// The failure on user.dbs comes out before any table is dropped, and no empty user.dbs is created
// on the way.
TEST_F(UserFileTest, DeletingWithoutAUserFileTouchesNothing) {
    WorkingDirectory::Write(kRdaFileName, RdaRecord("A", 'a'));
    EXPECT_NE(DeleteUser("A"), 0);
    EXPECT_FALSE(FileExists(kUserFileName));
    EXPECT_EQ(WorkingDirectory::Read(kRdaFileName), RdaRecord("A", 'a'));
}

TEST_F(UserFileTest, APartRecordAtTheEndIsNeverOpenedAndStaysAtTheEndAsItWas) {
    const std::string whole = FileOf({TypicalUser("A"), TypicalUser("B", 40.0f)});
    // 50 bytes hold the complete name field and 10 bytes of the measures, so "Cut" is readable in
    // the file and is passed over only because its record is incomplete.
    const std::string part = Bytes(TypicalUser("Cut")).substr(0, 50);
    WorkingDirectory::Write(kUserFileName, whole + part);

    EXPECT_NE(OpenUser("Cut"), 0);
    EXPECT_EQ(std::string(gUser.name), "B") << "the search read every whole record";

    gUser = TypicalUser("A", 20.0f);
    ASSERT_EQ(SaveUser(), 0);
    EXPECT_EQ(WorkingDirectory::Read(kUserFileName), FileOf({TypicalUser("A", 20.0f), TypicalUser("B", 40.0f)}) + part);

    // Two whole records end at 136 and the part at 186. Appended after the part, the new user
    // would start at 186, which is no multiple of 68, and later searches would read across its
    // boundary. It has to go in at 136, pushing the part back.
    gUser = TypicalUser("New");
    ASSERT_EQ(SaveUser(), 0);
    EXPECT_EQ(WorkingDirectory::Read(kUserFileName),
              FileOf({TypicalUser("A", 20.0f), TypicalUser("B", 40.0f)}) + Bytes(gUser) + part)
        << "a new user goes after the last whole record, where the next search finds it";
    EXPECT_EQ(OpenUser("New"), 0);

    WorkingDirectory::Write(kUserFileName, whole + part);
    ASSERT_EQ(DeleteUser("A"), 0);
    EXPECT_EQ(WorkingDirectory::Read(kUserFileName), FileOf({TypicalUser("B", 40.0f)}) + part);
}

TEST_F(UserFileTest, ANameWithoutATerminatorReadsAsItsFirstThirtyNineCharactersAndIsCopiedAsItWas) {
    std::string unterminated = Bytes(TypicalUser("x"));
    // Fills all 40 name bytes, leaving no room for a terminator.
    unterminated.replace(0, 40, std::string(40, 'Z'));
    WorkingDirectory::Write(kUserFileName, unterminated + Bytes(TypicalUser("Y")));

    ASSERT_EQ(OpenUser(std::string(39, 'Z').c_str()), 0);
    EXPECT_EQ(std::strlen(gUser.name), 39u);

    // Saving another user must copy the damaged record as raw bytes. Encoding it again from gUser,
    // where the name is cut to 39 characters, would change its 40th byte.
    gUser = TypicalUser("Y", 25.0f);
    ASSERT_EQ(SaveUser(), 0);
    EXPECT_EQ(WorkingDirectory::Read(kUserFileName), unterminated + Bytes(TypicalUser("Y", 25.0f)));
}

TEST_F(UserFileTest, GarbageRecordsAreCarriedAlongUntouched) {
    std::string garbage;
    // The bytes run from 0x80 to 0xFE, so no name field holds a terminator or a plain ASCII
    // letter, and neither "nobody" nor "New" can match. The pattern repeats only after 127 bytes,
    // so the three records differ and a swap or a shift would show.
    for (int i = 0; i < 3 * kUserRecordSize; ++i) garbage += static_cast<char>(0x80 + (i * 37) % 127);
    WorkingDirectory::Write(kUserFileName, garbage);
    EXPECT_NE(OpenUser("nobody"), 0);
    gUser = TypicalUser("New");
    ASSERT_EQ(SaveUser(), 0);
    EXPECT_EQ(WorkingDirectory::Read(kUserFileName), garbage + Bytes(gUser));
}

// The rewrite's failures are shown with their cause; the old file stands.
class UserFileFailureTest : public UserFileTest {
protected:
    void SetUp() override {
        // The override replaces the base SetUp, so the coefficient is set only if it is called
        // here.
        UserFileTest::SetUp();
        WorkingDirectory::CopyData("exercise.alf");
        WorkingDirectory::CopyData("exercise.seq");
        WorkingDirectory::Write(kUserFileName, original);
        WorkingDirectory::Write(kRdaFileName, RdaRecord("A", 'a'));
    }
    // Makes the `nth` rewrite from now on (1 the next one) fail at `failing` with `error`.
    static void FailRewrite(int nth, RewriteStep failing, int error) {
        // The count lives on the heap because the hook outlives this function and its by-value
        // captures are const; copies of the hook share one count.
        auto locks = std::make_shared<int>(0);
        SetRewriteFaultHook([=](RewriteStep step) {
            if (step == RewriteStep::Lock) ++*locks;
            if (*locks != nth || step != failing) return false;
            // The hook's true only says that the step fails; errno carries the cause that the
            // message box puts into words.
            errno = error;
            return true;
        });
    }
    // Runs `action` from the main window; each message box shown is answered.
    static UserDialogRun RunShowingErrors(const std::function<void()>& action, int boxes = 1) {
        std::string script;
        for (int i = 0; i < boxes; ++i) script += "message \"Quorvin ERROR\" *\n";
        return RunFromMainWindow(script + "expect main\n", action);
    }
    const std::string original = FileOf({TypicalUser("A"), TypicalUser("B")});
};

// The first rewrite of a delete is that of user.dbs. When it fails, the delete stops there, so A's
// table isn't lost while A is still stored.
TEST_F(UserFileFailureTest, DeletingWithoutAScratchFileSaysWhyAndKeepsBothFiles) {
    FailRewrite(1, RewriteStep::OpenScratch, EACCES);
    int answer = 0;
    UserDialogRun run = RunShowingErrors([&] { answer = DeleteUser("A"); });
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(answer, kStatusFailed);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].text, "Error opening temp file.\nThe system denies access to the folder or the file.");
    EXPECT_EQ(WorkingDirectory::Read(kUserFileName), original);
    EXPECT_EQ(WorkingDirectory::Read(kRdaFileName), RdaRecord("A", 'a'));
}

// The fault comes at the flush, after the scratch file has been opened. The failure must still
// reach the caller, and the old file must not be replaced by an incomplete one.
TEST_F(UserFileFailureTest, SavingOntoAFullDiskSaysSoRatherThanPassingForSaved) {
    FailRewrite(1, RewriteStep::Flush, ENOSPC);
    int answer = 0;
    UserDialogRun run = RunShowingErrors([&] {
        gUser = TypicalUser("A", 55.0f);
        answer = SaveUser();
    });
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(answer, kStatusFailed);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].text, "Error opening temp file.\nThe disk is full.");
    EXPECT_EQ(run.messages[0].caption, "Quorvin ERROR");
    EXPECT_EQ(WorkingDirectory::Read(kUserFileName), original);
}

TEST_F(UserFileFailureTest, AnUnreadableUserFileIsNamed) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads unreadable files";
    std::filesystem::permissions(kUserFileName, std::filesystem::perms::none);
    int answer = 0;
    UserDialogRun run = RunShowingErrors([&] { answer = DeleteUser("A"); });
    // Access is given back before any check, since an ASSERT may leave the test early and the last
    // line has to read the file.
    std::filesystem::permissions(kUserFileName, std::filesystem::perms::owner_all);
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(answer, kStatusFailed);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].text, "user.dbs could not be read.\nThe system denies access to the folder or the file.");
    EXPECT_EQ(WorkingDirectory::Read(kUserFileName), original);
}

// A delete whose second rewrite does not happen leaves the user's table behind in rdas.dbs.
TEST_F(UserFileFailureTest, ATableLeftByACutShortDeleteIsNeverGivenToANewUserOfThatName) {
    WorkingDirectory::Write(kRdaFileName, RdaRecord("A", 'a') + RdaRecord("B", 'b'));
    // The delete's first rewrite takes B out of user.dbs; the second, on rdas.dbs, can't get its
    // lock. The answer starts as kStatusFailed so that the 0 expected below must come from
    // DeleteUser.
    FailRewrite(2, RewriteStep::Lock, EWOULDBLOCK);
    int answer = kStatusFailed;
    UserDialogRun run = RunShowingErrors([&] { answer = DeleteUser("B"); });
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(answer, 0) << "the user is gone";
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"A"}));
    ASSERT_EQ(WorkingDirectory::Read(kRdaFileName), RdaRecord("A", 'a') + RdaRecord("B", 'b'));

    SetRewriteFaultHook(nullptr);
    gUser = TypicalUser("A", 31.0f);
    ASSERT_EQ(SaveUser(), 0);
    EXPECT_EQ(WorkingDirectory::Read(kRdaFileName), RdaRecord("A", 'a') + RdaRecord("B", 'b'))
        << "a stored user's save leaves every table";
    // B is no longer in user.dbs, so this save adds a new user and first has to be rid of the old
    // 'b' table. Otherwise the new B would take over the deleted user's personal RDAs.
    gUser = TypicalUser("B", 62.0f);
    ASSERT_EQ(SaveUser(), 0);
    EXPECT_EQ(WorkingDirectory::Read(kRdaFileName), RdaRecord("A", 'a'));
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(UserFileFailureTest, ANewUserIsNotStoredWhileAnOldTableOfTheNameCannotBeDropped) {
    // C has a table but no user record, as after a delete cut short. Neither file may change when
    // the rewrite fails: a stored C beside the old table would count as its owner, and later saves
    // of a stored user leave tables alone.
    WorkingDirectory::Write(kRdaFileName, RdaRecord("A", 'a') + RdaRecord("C", 'c'));
    FailRewrite(1, RewriteStep::Rename, EIO);
    int answer = 0;
    UserDialogRun run = RunShowingErrors([&] {
        gUser = TypicalUser("C");
        answer = SaveUser();
    });
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(answer, kStatusFailed);
    EXPECT_EQ(WorkingDirectory::Read(kUserFileName), original);
    EXPECT_EQ(WorkingDirectory::Read(kRdaFileName), RdaRecord("A", 'a') + RdaRecord("C", 'c'));
}
}  // namespace
