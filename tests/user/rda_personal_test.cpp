// Personal tables in rdas.dbs: the record on disk, saving, loading with its default, deleting,
// damaged files and a scratch file that cannot be had.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "common/status.h"
#include "platform/rewrite_faults.h"
#include "platform/win_types.h"
#include "rda_fixture.h"
#include "user/personal_rda_record.h"
#include "user/rda_systems.h"

namespace {
using namespace std::string_literals;

// The three tables share no value (0.5 to 36.5, 100 to 136, 200 to 236), so a record taken from
// the wrong user shows at once. All of them are allowances that loading keeps as they are.
const NutrientValues kAlice = CountingValues(0.5f);
const NutrientValues kBob = CountingValues(100.0f);
const NutrientValues kCarol = CountingValues(200.0f);

// Tests build rdas.dbs from whole records, act through the save, load and delete functions, and
// compare the complete file afterwards, so a change to a neighbouring record is caught as well.
// The message boxes collected by the fixture show what the user would have been told.
class PersonalRdaTest : public RdaTest {
protected:
    // Clearing the hook here, not at the end of a test, also covers a test that stops early at a
    // failed ASSERT.
    ~PersonalRdaTest() override { SetRewriteFaultHook({}); }

    static std::string Record(const char* name, const NutrientValues& values) { return PersonalRdaBytes(name, values); }
    static void WriteRdas(const std::string& bytes) { WorkingDirectory::Write(kPersonalRdaFileName, bytes); }
    static std::string ReadRdas() { return WorkingDirectory::Read(kPersonalRdaFileName); }

    // Saving works on gUser and gRdas, so both are replaced here and stay replaced: after
    // Save("Bob", ...) the current user is Bob.
    void Save(const char* name, const NutrientValues& values) {
        SetUser(name, 30.0f, CategoryFemale);
        gRdas = values;
        ASSERT_EQ(SavePersonalRdas(), 0);
    }
};

TEST_F(PersonalRdaTest, TheRecordIsTheNameBytesThenThirtySevenLittleEndianFloats) {
    // 15 bytes are copied: five letters, the terminator and the nine characters behind it. strcpy
    // would stop at the terminator and lose the part this test is about.
    std::memcpy(gUser.name, "Alice\0left over", 15);
    gRdas = kAlice;
    ASSERT_EQ(SavePersonalRdas(), kStatusFailed) << "rdas.dbs must exist to be saved into";
    WriteRdas("");
    // The failed save above showed a box; it is dropped so that the last check sees only the boxes
    // of the second save.
    driver.boxes.clear();
    ASSERT_EQ(SavePersonalRdas(), 0);
    std::string bytes = ReadRdas();
    // 40 name bytes and 37 floats of 4 bytes make 188. Value n therefore starts at 40 + 4n, which
    // puts the last one, n = 36, at 184.
    ASSERT_EQ(bytes.size(), 188u);
    EXPECT_EQ(bytes.substr(0, 16), "Alice\0left over\0"s) << "the bytes after the terminator are kept";
    EXPECT_EQ(bytes.substr(40, 4), "\x00\x00\x00\x3f"s) << "0.5 first";
    EXPECT_EQ(bytes.substr(44, 4), "\x00\x00\xc0\x3f"s) << "then 1.5";
    EXPECT_EQ(bytes.substr(184, 4), "\x00\x00\x12\x42"s) << "36.5 last";
    EXPECT_EQ(bytes, PersonalRdaBytes("Alice\0left over"s, kAlice));
    EXPECT_TRUE(driver.boxes.empty());
}

TEST_F(PersonalRdaTest, SavingAnExistingUserKeepsItsPlaceAndANewOneIsAppended) {
    WriteRdas(Record("Alice", kAlice) + Record("Bob", kBob) + Record("Carol", kCarol));
    Save("Bob", CountingValues(7.0f));
    EXPECT_EQ(ReadRdas(), Record("Alice", kAlice) + Record("Bob", CountingValues(7.0f)) + Record("Carol", kCarol));
    Save("Dave", CountingValues(8.0f));
    EXPECT_EQ(ReadRdas(), Record("Alice", kAlice) + Record("Bob", CountingValues(7.0f)) + Record("Carol", kCarol) +
                              Record("Dave", CountingValues(8.0f)));
}

// The first Bob is replaced where it stands and the second is removed, so a name ends up with one
// record after a save.
TEST_F(PersonalRdaTest, SavingDropsLaterRecordsOfTheSameName) {
    WriteRdas(Record("Bob", kBob) + Record("Alice", kAlice) + Record("Bob", kCarol));
    Save("Bob", CountingValues(7.0f));
    EXPECT_EQ(ReadRdas(), Record("Bob", CountingValues(7.0f)) + Record("Alice", kAlice));
}

TEST_F(PersonalRdaTest, NamesDifferingOnlyInCaseAreDifferentUsers) {
    WriteRdas(Record("alice", kBob));
    Save("Alice", kAlice);
    EXPECT_EQ(ReadRdas(), Record("alice", kBob) + Record("Alice", kAlice));
}

TEST_F(PersonalRdaTest, SaveThenLoadGivesBackEveryValueIncludingTheGramWeightSlot) {
    WriteRdas(Record("Bob", kBob));
    Save("Alice", kAlice);
    // The table in use is emptied first; otherwise the values left there by Save would make the
    // comparison pass without any loading.
    ClearRdas();
    ASSERT_EQ(LoadPersonalRdas(HWND()), 0);
    EXPECT_EQ(gRdas, kAlice);
    EXPECT_TRUE(driver.boxes.empty());
}

TEST_F(PersonalRdaTest, LoadingFindsTheUsersRecordAmongOthers) {
    WriteRdas(Record("Alice", kAlice) + Record("Bob", kBob) + Record("Carol", kCarol));
    SetUser("Bob", 40.0f, CategoryMale);
    ASSERT_EQ(LoadPersonalRdas(HWND(7)), 0);
    EXPECT_EQ(gRdas, kBob);
    EXPECT_TRUE(driver.boxes.empty());
}

// Loading keeps -1 and 0 to 9999 and turns everything else into 0, in memory only. Slots 1 to 3
// get values that are kept, slots 4 to 10 get values that are refused, and the rest keep their
// counting values.
TEST_F(PersonalRdaTest, ValuesTheDialogWouldNotTakeReadAsNoAllowance) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    NutrientValues stored = CountingValues(1.0f);
    const float kept[] = {-1.0f, 0.0f, 9999.0f};
    const float refused[] = {-3.0f, -0.5f, 9999.5f, 3.4e38f, inf, -inf, nan};
    int index = 1;
    for (float value : kept) stored[index++] = value;
    const int firstRefused = index;
    for (float value : refused) stored[index++] = value;
    stored[0] = nan;
    WriteRdas(Record("Bob", kBob) + Record("Alice", stored) + Record("Carol", kCarol));
    const std::string file = ReadRdas();
    SetUser("Alice", 30.0f, CategoryFemale);
    ASSERT_EQ(LoadPersonalRdas(HWND(7)), 0);
    NutrientValues expected = stored;
    // Slot 0 is cleaned too, although the dialog has no field for it. Replacing the NaN is also
    // what makes the comparison possible, since a NaN never equals itself.
    expected[0] = 0.0f;
    for (int refusedIndex = firstRefused; refusedIndex < index; ++refusedIndex) expected[refusedIndex] = 0.0f;
    EXPECT_EQ(gRdas, expected);
    EXPECT_TRUE(driver.boxes.empty());
    EXPECT_EQ(ReadRdas(), file) << "reading changes nothing on disk";
    Save("Bob", kCarol);
    // Alice's record is the second one, bytes 188 to 375. Comparing bytes and not floats shows
    // that even the NaN and the infinities were copied unchanged while Bob was being saved.
    EXPECT_EQ(ReadRdas().substr(188, 188), Record("Alice", stored)) << "another user's damaged table is kept as it was";
}

// A default system with the name the message gives it and the line of the made-up table that must
// be loaded for the fixture's user.
struct Defaulting {
    int defaultSystem;
    const char* named;
    int loadedLine;  // a woman of 30
};

class PersonalRdaDefault : public PersonalRdaTest, public testing::WithParamInterface<Defaulting> {};

TEST_P(PersonalRdaDefault, AUserWithoutATableGetsTheDefaultSystemAndIsToldSo) {
    WorkingDirectory::Write(kRdaTableFileName, MadeUpTable());
    WriteRdas(Record("Bob", kBob));
    gOptions.defaultRdaSystem = static_cast<std::int16_t>(GetParam().defaultSystem);
    ASSERT_EQ(LoadPersonalRdas(HWND(7)), 0);
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(driver.boxes[0].owner, HWND(7));
    EXPECT_EQ(driver.boxes[0].caption, "NO PERSONAL RDAS SELECTED YET");
    EXPECT_EQ(driver.boxes[0].text, std::string("Defaulting Personal RDAS to ") + GetParam().named);
    EXPECT_EQ(driver.boxes[0].style, MB_TASKMODAL | MB_ICONINFORMATION);
    EXPECT_FLOAT_EQ(gRdas[2], MadeUpValue(GetParam().loadedLine, 1));
    EXPECT_FLOAT_EQ(gRdas[0], 0.0f) << "not Bob's values";
}

INSTANTIATE_TEST_SUITE_P(Systems, PersonalRdaDefault,
                         testing::Values(Defaulting{12, "N.A.S. RDAS", 44}, Defaulting{13, "U.S. RDAS", 51},
                                         Defaulting{14, "Canadian RDAS", 62}, Defaulting{15, "W.H.O. RDAS", 72},
                                         Defaulting{16, "Australian RDAS", 79}, Defaulting{17, "British RDAS", 89},
                                         Defaulting{18, "N.A.S. RDAS", 44}),
                         [](const testing::TestParamInfo<Defaulting>& test) {
                             return "default" + std::to_string(test.param.defaultSystem);
                         });

// A null owner means there is nobody to tell: the fallback to the default is the same, only the
// message is left out.
TEST_F(PersonalRdaTest, WithoutAnOwnerTheDefaultIsLoadedSilently) {
    WorkingDirectory::Write(kRdaTableFileName, MadeUpTable());
    gOptions.defaultRdaSystem = RdaPersonal;
    ASSERT_EQ(LoadPersonalRdas(HWND()), 0);
    EXPECT_TRUE(driver.boxes.empty());
    EXPECT_FLOAT_EQ(gRdas[2], MadeUpValue(44, 1));
}

// Loading creates the file because saving will not; without this a new user's first save would
// fail.
TEST_F(PersonalRdaTest, AMissingFileIsCreatedEmpty) {
    WorkingDirectory::Write(kRdaTableFileName, MadeUpTable());
    ASSERT_EQ(LoadPersonalRdas(HWND()), 0);
    EXPECT_TRUE(std::filesystem::exists(kPersonalRdaFileName));
    EXPECT_EQ(ReadRdas(), "");
    EXPECT_FLOAT_EQ(gRdas[2], MadeUpValue(44, 1));
}

TEST_F(PersonalRdaTest, AFileThatCanNeitherBeOpenedNorCreatedIsReported) {
    // A directory with the file's name blocks both attempts: it cannot be opened as a file, and no
    // file can be created in its place.
    std::filesystem::create_directory(kPersonalRdaFileName);
    gRdas = kCarol;
    EXPECT_EQ(LoadPersonalRdas(HWND(7)), kStatusFailed);
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(driver.boxes[0].text, "RDAS.DBS file not found");
    EXPECT_EQ(driver.boxes[0].caption, "Quorvin ERROR");
    EXPECT_EQ(gRdas, kCarol);
}

// RDAS.DAT is not written here, so the fallback fails as well. The one box is about that missing
// file; the notice about defaulting is not shown without an owner.
TEST_F(PersonalRdaTest, WhenTheDefaultCannotBeLoadedEitherTheTableInUseStays) {
    WriteRdas(Record("Bob", kBob));
    gRdas = kCarol;
    EXPECT_EQ(LoadPersonalRdas(HWND()), kStatusFailed);
    EXPECT_EQ(gRdas, kCarol) << "neither Bob's table nor a half-loaded one";
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(driver.boxes[0].text, "File not found error!");
}

// With 187 of its 188 bytes Alice's record does not count as one. The new record goes in front of
// this remainder and not after it, so complete records still start at multiples of 188.
TEST_F(PersonalRdaTest, ARecordCutShortAtTheEndIsNoMatchAndIsKeptAtTheEnd) {
    WorkingDirectory::Write(kRdaTableFileName, MadeUpTable());
    WriteRdas(Record("Bob", kBob) + Record("Alice", kCarol).substr(0, 187));
    ASSERT_EQ(LoadPersonalRdas(HWND()), 0);
    EXPECT_FLOAT_EQ(gRdas[2], MadeUpValue(44, 1)) << "the default, not the part-record";
    Save("Alice", kAlice);
    EXPECT_EQ(ReadRdas(), Record("Bob", kBob) + Record("Alice", kAlice) + Record("Alice", kCarol).substr(0, 187));
}

// The stored name fills all 40 bytes, so a comparison that looked for a terminator would run on
// into the floats. The user's name has 39 letters, the most that leaves room for a terminator in
// 40 bytes, and must not match by its common beginning.
TEST_F(PersonalRdaTest, NamesWithoutATerminatorAreComparedWithinTheirFortyBytes) {
    std::string forty(40, 'Z');
    WriteRdas(PersonalRdaBytes(forty, kBob) + Record("Alice", kAlice));
    SetUser(std::string(39, 'Z').c_str(), 30.0f, CategoryFemale);
    gRdas = kCarol;
    WorkingDirectory::Write(kRdaTableFileName, MadeUpTable());
    ASSERT_EQ(LoadPersonalRdas(HWND()), 0);
    EXPECT_FLOAT_EQ(gRdas[2], MadeUpValue(44, 1)) << "39 Z's are not 40";
    SetUser("Alice", 30.0f, CategoryFemale);
    ASSERT_EQ(LoadPersonalRdas(HWND()), 0);
    EXPECT_EQ(gRdas, kAlice);
    Save("Alice", kCarol);
    EXPECT_EQ(ReadRdas(), PersonalRdaBytes(forty, kBob) + Record("Alice", kCarol));
}

// 1000 bytes are five records of 188 and 60 bytes over. None of the five is Alice, so her record
// goes in at byte 940 and the 60 bytes follow it.
TEST_F(PersonalRdaTest, GarbageIsReadAsRecordsAndTheTailIsKept) {
    std::string garbage;
    for (int i = 0; i < 1000; ++i) garbage += static_cast<char>((i * 37 + 11) & 0xFF);
    WriteRdas(garbage);
    WorkingDirectory::Write(kRdaTableFileName, MadeUpTable());
    ASSERT_EQ(LoadPersonalRdas(HWND()), 0);
    Save("Alice", kAlice);
    EXPECT_EQ(ReadRdas(), garbage.substr(0, 5 * 188) + Record("Alice", kAlice) + garbage.substr(5 * 188));
}

// Unlike loading, saving never creates the file; it reports the missing file and fails.
TEST_F(PersonalRdaTest, SavingWithoutTheFileIsReportedAndCreatesNothing) {
    gRdas = kAlice;
    EXPECT_EQ(SavePersonalRdas(), kStatusFailed);
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(driver.boxes[0].text, "RDAS.DBS file not found");
    EXPECT_EQ(driver.boxes[0].caption, "Quorvin ERROR");
    EXPECT_EQ(driver.boxes[0].style, MB_TASKMODAL | MB_ICONEXCLAMATION);
    EXPECT_FALSE(std::filesystem::exists(kPersonalRdaFileName));
}

// Runs the same test once for each step at which rewriting the file can be made to fail.
class PersonalRdaScratchFault : public PersonalRdaTest, public testing::WithParamInterface<RewriteStep> {};

TEST_P(PersonalRdaScratchFault, SavingAndDeletingReportItAndLeaveTheFileAsItWas) {
    // Alice is stored with Bob's values while the table in use holds her own, so a save that got
    // through would change the file.
    const std::string before = Record("Alice", kBob) + Record("Bob", kBob);
    WriteRdas(before);
    RewriteStep failing = GetParam();
    SetRewriteFaultHook([failing](RewriteStep step) { return step == failing; });
    gRdas = kAlice;
    EXPECT_EQ(SavePersonalRdas(), kStatusFailed);
    EXPECT_EQ(DeletePersonalRdas("Bob"), kStatusFailed);
    ASSERT_EQ(driver.boxes.size(), 2u);
    const std::string firstLine = "Error opening temp file.\n";
    // The first line is the same whichever step fails; only the text after it depends on the
    // cause, so no more than its presence is checked.
    for (const ShownBox& box : driver.boxes) {
        EXPECT_EQ(box.text.substr(0, firstLine.size()), firstLine);
        EXPECT_GT(box.text.size(), firstLine.size()) << "the cause follows";
        EXPECT_EQ(box.caption, "Quorvin ERROR");
    }
    EXPECT_EQ(ReadRdas(), before);
    // The scratch file must be gone after every kind of failure, and not be left beside the
    // untouched original.
    EXPECT_FALSE(std::filesystem::exists("temp8534.912"));
}

// Gives each step a readable test name; without it GoogleTest would number the cases.
std::string StepName(const testing::TestParamInfo<RewriteStep>& info) {
    switch (info.param) {
    case RewriteStep::Lock: return "Busy";
    case RewriteStep::OpenScratch: return "OpenScratch";
    case RewriteStep::Copy: return "Copy";
    case RewriteStep::Flush: return "Flush";
    case RewriteStep::Rename: return "Rename";
    default: return "Other";
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, PersonalRdaScratchFault,
                         testing::Values(RewriteStep::Lock, RewriteStep::OpenScratch, RewriteStep::Copy,
                                         RewriteStep::Flush, RewriteStep::Rename),
                         StepName);

// Deleting takes out both of Bob's records, the first included, whereas a save keeps the first one
// and fills it anew.
TEST_F(PersonalRdaTest, DeletingRemovesEveryRecordOfTheUserAndKeepsTheOrder) {
    WriteRdas(Record("Bob", kBob) + Record("Alice", kAlice) + Record("Bob", kCarol) + Record("Carol", kCarol));
    EXPECT_EQ(DeletePersonalRdas("Bob"), 0);
    EXPECT_EQ(ReadRdas(), Record("Alice", kAlice) + Record("Carol", kCarol));
    EXPECT_TRUE(driver.boxes.empty());
}

// Finding no record to delete counts as success, not as a failure.
TEST_F(PersonalRdaTest, DeletingAUserWithoutATableKeepsTheRecords) {
    const std::string before = Record("Alice", kAlice) + Record("Bob", kBob);
    WriteRdas(before);
    EXPECT_EQ(DeletePersonalRdas("Carol"), 0);
    EXPECT_EQ(ReadRdas(), before);
}

// A missing file already holds no record of the user, so deleting succeeds without a message.
// Saving treats the same situation as an error.
TEST_F(PersonalRdaTest, DeletingWithoutTheFileDoesNothingAndSaysNothing) {
    EXPECT_EQ(DeletePersonalRdas("Bob"), 0);
    EXPECT_FALSE(std::filesystem::exists(kPersonalRdaFileName));
    EXPECT_TRUE(driver.boxes.empty());
}

// Deleting works on the file alone. gRdas belongs to the current user, Alice here, and must
// survive the removal of somebody else's record.
TEST_F(PersonalRdaTest, DeletingLeavesTheTableInUseAlone) {
    WriteRdas(Record("Bob", kBob));
    gRdas = kAlice;
    EXPECT_EQ(DeletePersonalRdas("Bob"), 0);
    EXPECT_EQ(gRdas, kAlice);
}
}  // namespace
