/*
 * Checks that rewriting a database file through a scratch copy leaves one whole file, the old or
 * the new, when a step fails. The fixture writes an old file; a test then hands RewriteByCopy a
 * copy step, which reads the source stream and writes the scratch stream, and compares the status,
 * the file left and often the cause reported. The first tests bring about real conditions, such as
 * a folder in the way of the scratch file. The parameterized test uses a fault hook to fail one
 * named step at a time.
 */
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "common/rewrite.h"
#include "common/rewrite_helpers.h"
#include "platform/rewrite_faults.h"
#include "support/working_directory.h"

namespace {

const std::string kDatabase = "recipe.dbs";

class RewriteTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the working directory and oldContent are
    // ready when the file is written.
    RewriteTest() { WorkingDirectory::Write(kDatabase, oldContent); }
    // The hook is set outside the fixture and would stay for the next test; the one in the fault
    // test also refers to a local variable that is gone by then.
    ~RewriteTest() override { SetRewriteFaultHook({}); }

    void ExpectOldFileStands() {
        EXPECT_EQ(WorkingDirectory::Read(kDatabase), oldContent);
        EXPECT_FALSE(std::filesystem::exists(kScratchFileName)) << "the scratch file is removed";
    }

    WorkingDirectory workingDirectory_;
    const std::string oldContent = Records(50);
    const std::string newRecord = "NEW.......................\n";
};

TEST_F(RewriteTest, ReplacesTheFileWithTheCopy) {
    EXPECT_EQ(RewriteByCopy(kDatabase, false, AppendRecord(newRecord)), RewriteStatus::Done);
    EXPECT_EQ(WorkingDirectory::Read(kDatabase), oldContent + newRecord);
    EXPECT_FALSE(std::filesystem::exists(kScratchFileName));
}

TEST_F(RewriteTest, AMissingFileIsNotCreatedUnlessAsked) {
    bool copied = false;
    // The assignment is also the return value, so the step would report success if it were called.
    auto copy = [&](std::FILE*, std::FILE*) { return copied = true; };
    EXPECT_EQ(RewriteByCopy("exerplan.dbs", false, copy), RewriteStatus::SourceMissing);
    EXPECT_FALSE(copied);
    EXPECT_FALSE(std::filesystem::exists("exerplan.dbs"));
    EXPECT_FALSE(std::filesystem::exists(kScratchFileName));
}

TEST_F(RewriteTest, AMissingFileReadsAsEmptyWhenItMayBeCreated) {
    EXPECT_EQ(RewriteByCopy("exerplan.dbs", true, AppendRecord(newRecord)), RewriteStatus::Done);
    EXPECT_EQ(WorkingDirectory::Read("exerplan.dbs"), newRecord);
}

TEST_F(RewriteTest, AnAbandonedCopyLeavesTheOldFile) {
    auto halfThenGiveUp = [](std::FILE*, std::FILE* to) {
        // This goes to the scratch stream, so the database stays whole although the step gives up
        // after writing.
        std::fputs("partial", to);
        return false;
    };
    EXPECT_EQ(RewriteByCopy(kDatabase, false, halfThenGiveUp), RewriteStatus::CopyFailed);
    ExpectOldFileStands();
}

TEST_F(RewriteTest, StreamErrorsFailTheCopyEvenWhenTheStepSaysYes) {
    // A stream used the wrong way round is left in its error state, as by a failed read or write.
    auto sourceInError = [](std::FILE* from, std::FILE* to) {
        std::fputc('x', from);
        return CopyAll(from, to);
    };
    auto scratchInError = [](std::FILE* from, std::FILE* to) {
        std::fgetc(to);
        return CopyAll(from, to);
    };
    EXPECT_EQ(RewriteByCopy(kDatabase, false, sourceInError), RewriteStatus::CopyFailed);
    ExpectOldFileStands();
    // The second rewrite starts from the file the first one left, so the check between them is
    // also its precondition.
    EXPECT_EQ(RewriteByCopy(kDatabase, false, scratchInError), RewriteStatus::CopyFailed);
    ExpectOldFileStands();
}

TEST_F(RewriteTest, AnUnopenableScratchFileIsReported) {
    // A folder of this name cannot be opened as a file for writing. It also still exists
    // afterwards, so ExpectOldFileStands would not fit here.
    std::filesystem::create_directory(kScratchFileName);
    EXPECT_EQ(RewriteByCopy(kDatabase, false, AppendRecord(newRecord)), RewriteStatus::ScratchFailed);
    EXPECT_EQ(RewriteFailureCause(RewriteStatus::ScratchFailed), "A folder stands where the file should be.");
    EXPECT_EQ(WorkingDirectory::Read(kDatabase), oldContent);
    EXPECT_TRUE(std::filesystem::is_directory(kScratchFileName)) << "what stood there is not removed";
}

TEST_F(RewriteTest, AReadOnlyFolderIsNamedAsTheCause) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    std::filesystem::permissions(".", std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    const RewriteStatus status = RewriteByCopy(kDatabase, false, AppendRecord(newRecord));
    // Write permission comes back before the checks, because until then nothing in the folder can
    // be created or removed.
    std::filesystem::permissions(".", std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_EQ(status, RewriteStatus::ScratchFailed);
    EXPECT_EQ(RewriteFailureCause(status), "The system denies access to the folder or the file.");
    EXPECT_EQ(WorkingDirectory::Read(kDatabase), oldContent);
}

TEST_F(RewriteTest, AMissingSourceNeedsNoCauseOfItsOwn) {
    EXPECT_EQ(RewriteByCopy("exerplan.dbs", false, AppendRecord(newRecord)), RewriteStatus::SourceMissing);
    // The status alone does not decide the cause: the OpenSource fault below also ends in
    // SourceMissing, but with EACCES, and there a cause is expected.
    EXPECT_EQ(RewriteFailureCause(RewriteStatus::SourceMissing), "");
}

TEST_F(RewriteTest, AScratchFileThatVanishesLeavesTheOldFile) {
    // Another instance's Exit deletes the scratch file while this one is still writing it.
    auto copyThenLoseScratch = [this](std::FILE* from, std::FILE* to) {
        // On POSIX systems an open stream outlives its file's name, so the copy can still finish.
        // The loss shows only when the scratch file is to replace the old one, hence ReplaceFailed
        // and not CopyFailed.
        std::filesystem::remove(kScratchFileName);
        return AppendRecord(newRecord)(from, to);
    };
    EXPECT_EQ(RewriteByCopy(kDatabase, false, copyThenLoseScratch), RewriteStatus::ReplaceFailed);
    EXPECT_EQ(RewriteFailureCause(RewriteStatus::ReplaceFailed), "The scratch file was removed while it was written.");
    ExpectOldFileStands();
}

TEST_F(RewriteTest, AStaleScratchFileIsReplaced) {
    // 500 stale records against the 51 of the new content: if the old scratch file were not
    // emptied first, its tail would end up in the database.
    WorkingDirectory::Write(kScratchFileName, Records(500, "STALE"));
    EXPECT_EQ(RewriteByCopy(kDatabase, false, AppendRecord(newRecord)), RewriteStatus::Done);
    EXPECT_EQ(WorkingDirectory::Read(kDatabase), oldContent + newRecord);
}

struct StepFault {
    const char* name;
    RewriteStep step;
    RewriteStatus status;
    // True only for a step after the rename, when the new content already stands under the
    // database's name.
    bool newFileInPlace;
    int error;  // what the failed system call reported
    const char* cause;
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// StepFault; failures then show the name instead of raw bytes.
void PrintTo(const StepFault& fault, std::ostream* out) { *out << fault.name; }

class RewriteFaultTest : public RewriteTest, public ::testing::WithParamInterface<StepFault> {};

TEST_P(RewriteFaultTest, AFailedStepLeavesOneWholeFile) {
    const StepFault fault = GetParam();
    // Returning false lets a step run as usual; true makes it fail, with errno set as the system
    // call would have left it. The cause is worked out from that errno.
    SetRewriteFaultHook([&](RewriteStep step) {
        if (step != fault.step) return false;
        errno = fault.error;
        return true;
    });
    EXPECT_EQ(RewriteByCopy(kDatabase, false, AppendRecord(newRecord)), fault.status);
    EXPECT_EQ(WorkingDirectory::Read(kDatabase), fault.newFileInPlace ? oldContent + newRecord : oldContent);
    EXPECT_FALSE(std::filesystem::exists(kScratchFileName));
    EXPECT_EQ(RewriteFailureCause(fault.status), fault.cause) << "the cause survives the clean-up after it";

    SetRewriteFaultHook({});
    // After the SyncDirectory fault the file already holds newRecord and gets it a second time, so
    // only the status is compared here.
    EXPECT_EQ(RewriteByCopy(kDatabase, false, AppendRecord(newRecord)), RewriteStatus::Done)
        << "a failure leaves nothing behind that stops the next rewrite";
}

const char* const kBusy =
    "Another copy of the program is saving in this folder and has not finished; try again when it has.";

// Failures from Flush to Rename share ReplaceFailed, since the copy is complete but not yet in
// place. SyncDirectory fails after the rename, so the rewrite counts as Done with no cause in
// spite of EIO. ENOSPC and EDQUOT share one wording, while EXDEV expects the system's own error
// text with a full stop added.
const StepFault kStepFaults[] = {
    {"Lock", RewriteStep::Lock, RewriteStatus::Busy, false, EWOULDBLOCK, kBusy},
    {"OpenSource", RewriteStep::OpenSource, RewriteStatus::SourceMissing, false, EACCES,
     "The system denies access to the folder or the file."},
    {"OpenScratch", RewriteStep::OpenScratch, RewriteStatus::ScratchFailed, false, EROFS,
     "The disk is write-protected."},
    {"Copy", RewriteStep::Copy, RewriteStatus::CopyFailed, false, ENOSPC, "The disk is full."},
    {"Flush", RewriteStep::Flush, RewriteStatus::ReplaceFailed, false, EDQUOT, "The disk is full."},
    {"Sync", RewriteStep::Sync, RewriteStatus::ReplaceFailed, false, EIO, "The disk could not be read or written."},
    {"CloseScratch", RewriteStep::CloseScratch, RewriteStatus::ReplaceFailed, false, ENOSPC, "The disk is full."},
    {"Rename", RewriteStep::Rename, RewriteStatus::ReplaceFailed, false, EXDEV, "Invalid cross-device link."},
    {"SyncDirectory", RewriteStep::SyncDirectory, RewriteStatus::Done, true, EIO, ""},
};

INSTANTIATE_TEST_SUITE_P(EveryStep, RewriteFaultTest, ::testing::ValuesIn(kStepFaults),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
