// Rewrites across processes: a crash at any moment, and two instances at once.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "common/rewrite.h"
#include "common/rewrite_helpers.h"
#include "platform/rewrite_faults.h"
#include "support/working_directory.h"

namespace {

const std::string kDatabase = "mealplan.dbs";
// Differs from the 0 the child exits with when its rewrite runs to the end, so a crash point that
// was never reached cannot pass for a death there.
constexpr int kDiedOnPurpose = 42;

// A one-byte signal between parent and child. It has to be made before the fork so that both hold
// its ends; a byte written before the other side waits stays in the pipe, so neither has to be
// first.
class Pipe {
public:
    Pipe() {
        if (::pipe(fds_) != 0) fds_[0] = fds_[1] = -1;
    }
    ~Pipe() {
        ::close(fds_[0]);
        ::close(fds_[1]);
    }
    void signal() const { (void)!::write(fds_[1], "x", 1); }
    // Blocks until a byte arrives; end of file or a failed read gives false.
    bool await() const {
        char byte = 0;
        return ::read(fds_[0], &byte, 1) == 1;
    }

private:
    int fds_[2];
};

int WaitFor(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

enum class Death { Exit, Kill };

// Neither way out flushes stdio buffers or runs exit handlers, so bytes still buffered in a FILE
// are lost as in a real crash. SIGKILL cannot be caught, so raise does not come back and _exit
// serves Death::Exit alone.
[[noreturn]] void Die(Death death) {
    if (death == Death::Kill) ::raise(SIGKILL);
    ::_exit(kDiedOnPurpose);
}

struct CrashPoint {
    const char* name;
    std::optional<RewriteStep> before;  // none: halfway through writing the scratch file
};

// GoogleTest finds these overloads by argument type and uses them to show the parameter in its
// messages.
void PrintTo(const CrashPoint& point, std::ostream* out) { *out << point.name; }

void PrintTo(Death death, std::ostream* out) { *out << (death == Death::Kill ? "killed" : "exited"); }

// The process dies before the named step is carried out: "Rename" still leaves the old database in
// place, and "SyncDirectory" is the first point at which the new one is there.
const CrashPoint kCrashPoints[] = {
    {"Lock", RewriteStep::Lock},
    {"OpenSource", RewriteStep::OpenSource},
    {"OpenScratch", RewriteStep::OpenScratch},
    {"Copy", RewriteStep::Copy},
    {"MidCopy", std::nullopt},
    {"Flush", RewriteStep::Flush},
    {"Sync", RewriteStep::Sync},
    {"CloseScratch", RewriteStep::CloseScratch},
    {"Rename", RewriteStep::Rename},
    {"SyncDirectory", RewriteStep::SyncDirectory},
};

class RewriteCrashTest : public ::testing::TestWithParam<std::tuple<CrashPoint, Death>> {
protected:
    WorkingDirectory workingDirectory_;
    // Some 30 kB, several times the 4096-byte buffer of CopyAll, so the copy takes many rounds.
    const std::string oldContent = Records(1000, "OLD");
    const std::string added = Records(2000, "NEW");
};

TEST_P(RewriteCrashTest, TheDatabaseIsOldOrNewAndWhole) {
    const CrashPoint point = std::get<0>(GetParam());
    const Death death = std::get<1>(GetParam());
    WorkingDirectory::Write(kDatabase, oldContent);

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child may leave only through _exit; returning would make it run the rest of the test as
    // a second test process.
    if (child == 0) {
        // Set after the fork, so the hook exists in the child alone and the parent's own rewrite
        // further down meets no fault. Returning false lets the step go ahead.
        SetRewriteFaultHook([&](RewriteStep step) {
            // An empty optional equals no step, so the MidCopy case passes every step here and
            // dies in the copy callback instead.
            if (point.before == step) Die(death);
            return false;
        });
        (void)RewriteByCopy(kDatabase, false, [&](std::FILE* from, std::FILE* to) {
            if (!CopyAll(from, to)) return false;
            if (point.before) return std::fwrite(added.data(), 1, added.size(), to) == added.size();
            std::fwrite(added.data(), 1, added.size() / 2, to);
            // Hands the half-written records to the system. Without it the part still in the stdio
            // buffer would vanish with the process.
            std::fflush(to);
            Die(death);
        });
        ::_exit(0);
    }
    int status = WaitFor(child);
    if (death == Death::Kill) {
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child reached the crash point";
    } else {
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kDiedOnPurpose) << "the child reached the crash point";
    }

    // The death comes just before the directory is synced, when the rename is already visible to
    // other processes. At every other point, MidCopy included, the database still has its old
    // content.
    const bool renamed = point.before == RewriteStep::SyncDirectory;
    const std::string expected = renamed ? oldContent + added : oldContent;
    EXPECT_EQ(WorkingDirectory::Read(kDatabase), expected);

    // The lock died with the process, and what it left behind does not stand in the way.
    const std::string record = "AFTER.....................\n";
    // After a crash such as MidCopy this rewrite finds a partly filled scratch file and must start
    // it afresh; the exact comparison below would show any remains of it.
    EXPECT_EQ(RewriteByCopy(kDatabase, false, AppendRecord(record)), RewriteStatus::Done);
    EXPECT_EQ(WorkingDirectory::Read(kDatabase), expected + record);
    EXPECT_FALSE(std::filesystem::exists(kScratchFileName));
}

// Ten crash points times two deaths make 20 tests, named like "MidCopyKilled".
INSTANTIATE_TEST_SUITE_P(EveryMoment, RewriteCrashTest,
                         ::testing::Combine(::testing::ValuesIn(kCrashPoints),
                                            ::testing::Values(Death::Exit, Death::Kill)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) +
                                    (std::get<1>(test.param) == Death::Kill ? "Killed" : "Exited");
                         });

class RewriteLockTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the directory and oldContent are ready
    // for the write.
    RewriteLockTest() { WorkingDirectory::Write(kDatabase, oldContent); }
    // The lock wait is shared by the whole process, so a shortened one would otherwise carry over
    // into later tests.
    ~RewriteLockTest() override { SetRewriteLockWait(DefaultRewriteLockWait()); }

    // Starts another instance whose rewrite appends "CHILD" and, holding the lock, waits for
    // `hold` to be called before it finishes.
    pid_t StartHoldingInstance(const Pipe& locked, const std::function<void()>& hold) {
        // A failed fork returns -1 to the caller, which has to check for it before waiting on the
        // pipe.
        pid_t child = ::fork();
        if (child == 0) {
            RewriteStatus status = RewriteByCopy(kDatabase, false, [&](std::FILE* from, std::FILE* to) {
                // The callback runs with the lock held, so once the parent has read this byte it
                // is sure to meet a locked database.
                locked.signal();
                hold();
                return AppendRecord(childRecord)(from, to);
            });
            ::_exit(status == RewriteStatus::Done ? 0 : 1);
        }
        return child;
    }

    static bool FinishedWell(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

    WorkingDirectory workingDirectory_;
    const std::string oldContent = Records(100);
    const std::string childRecord = "CHILD\n";
    const std::string parentRecord = "PARENT\n";
};

TEST_F(RewriteLockTest, ASecondInstanceWaitsForTheFirst) {
    Pipe locked;
    pid_t child = StartHoldingInstance(locked, [] { ::usleep(300 * 1000); });
    ASSERT_GT(child, 0);
    ASSERT_TRUE(locked.await());

    EXPECT_EQ(RewriteByCopy(kDatabase, false, AppendRecord(parentRecord)), RewriteStatus::Done);
    EXPECT_TRUE(FinishedWell(WaitFor(child)));
    // The order matters too: the parent's record comes last because its copy was made from the
    // file the child had finished. A copy of the earlier file would have dropped "CHILD".
    EXPECT_EQ(WorkingDirectory::Read(kDatabase), oldContent + childRecord + parentRecord) << "neither change is lost";
}

TEST_F(RewriteLockTest, ASecondInstanceWaitsAsLongAsTheFirstKeepsWriting) {
    // A slow disk: the first save takes five times the wait, but its scratch file keeps growing.
    constexpr int kSlowWrites = 10;
    SetRewriteLockWait(std::chrono::milliseconds(200));
    Pipe locked;
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RewriteStatus status = RewriteByCopy(kDatabase, false, [&](std::FILE* from, std::FILE* to) {
            locked.signal();
            bool copied = CopyAll(from, to);
            for (int i = 0; i < kSlowWrites; ++i) {
                std::fputs(childRecord.c_str(), to);
                // Makes the growth visible to the waiting instance every 100 ms, half its wait of
                // 200 ms. Unflushed, ten records of 6 bytes could sit in the buffer until the end.
                std::fflush(to);
                ::usleep(100 * 1000);
            }
            return copied;
        });
        ::_exit(status == RewriteStatus::Done ? 0 : 1);
    }
    ASSERT_TRUE(locked.await());

    EXPECT_EQ(RewriteByCopy(kDatabase, false, AppendRecord(parentRecord)), RewriteStatus::Done);
    EXPECT_TRUE(FinishedWell(WaitFor(child)));
    std::string expected = oldContent;
    for (int i = 0; i < kSlowWrites; ++i) expected += childRecord;
    EXPECT_EQ(WorkingDirectory::Read(kDatabase), expected + parentRecord);
}

TEST_F(RewriteLockTest, ASecondInstanceGivesUpAsBusyAndTouchesNothing) {
    Pipe locked;
    Pipe release;
    // The child blocks inside its copy until the parent signals, so the lock is held through all
    // the checks below and the scratch file does not grow.
    pid_t child = StartHoldingInstance(locked, [&] { release.await(); });
    ASSERT_GT(child, 0);
    ASSERT_TRUE(locked.await());

    // Called after the fork, so it shortens the wait of the parent alone.
    SetRewriteLockWait(std::chrono::milliseconds(200));
    EXPECT_EQ(RewriteByCopy(kDatabase, false, AppendRecord(parentRecord)), RewriteStatus::Busy);
    EXPECT_NE(RewriteFailureCause(RewriteStatus::Busy).find("Another copy of the program is saving"),
              std::string::npos);
    EXPECT_EQ(WorkingDirectory::Read(kDatabase), oldContent);
    EXPECT_TRUE(std::filesystem::exists(kScratchFileName)) << "the other instance's scratch file is left alone";

    release.signal();
    EXPECT_TRUE(FinishedWell(WaitFor(child)));
    EXPECT_EQ(WorkingDirectory::Read(kDatabase), oldContent + childRecord);
}

}  // namespace
