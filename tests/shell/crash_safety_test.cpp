// A save killed at each of its system calls in turn, as a crash or a power cut would stop it:
// every database is afterwards its old file or its new one, whole, and the databases agree with
// each other. strace stops the save program (tests/crash) at exactly the n-th system call.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "nutrition/food_files.h"
#include "plans/plan_files.h"
#include "recipes/recipe_file.h"
#include "support/save_kinds.h"
#include "support/working_directory.h"
#include "user/options.h"
#include "user/personal_rda_record.h"
#include "user/user_file.h"

namespace {
const std::string kSaveProgram = std::string(QUORVIN_BINARY_DIR) + "/tests/crash_save";
const std::vector<std::string> kDatabases = {kUserFileName,       kPersonalRdaFileName, kOptionsFileName,
                                             kMealPlanFileName,   kDayMealFileName,     kRecipeFileName,
                                             kRecipeFoodFileName, kNewFoodFileName};
// Leak checking does not work under a tracer, and a killed program has nothing to report.
const std::string kUntracedLeaks = "ASAN_OPTIONS=detect_leaks=0 ";

using Files = std::map<std::string, std::string>;

Files ReadDatabases() {
    Files files;
    for (const std::string& name : kDatabases) files[name] = WorkingDirectory::Read(name);
    return files;
}

int RunShell(const std::string& command) { return std::system((kUntracedLeaks + command + " 2>/dev/null").c_str()); }

bool KilledBySigkill(int status) {
    return (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ||
           (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL);
}

bool StraceWorks() { return RunShell("strace -o /dev/null true") == 0; }

// One traced system call: its name and which call of that name it is.
struct SystemCall {
    std::string name;
    int occurrence;
};

// The calls of the save, from the trace of a whole run: those after the getppid marker.
std::vector<SystemCall> SaveCalls(const std::string& traceFile) {
    std::ifstream trace(traceFile);
    std::map<std::string, int> seen;
    std::vector<SystemCall> calls;
    bool started = false;
    for (std::string line; std::getline(trace, line);) {
        const std::size_t paren = line.find('(');
        if (paren == std::string::npos || paren == 0 || line[0] == '+' || line[0] == '-') continue;
        const std::string name = line.substr(0, paren);
        const int occurrence = ++seen[name];
        if (started) calls.push_back({name, occurrence});
        started = started || name == "getppid";
    }
    return calls;
}

void WriteOldFiles() { ASSERT_EQ(RunShell(kSaveProgram + " setup"), 0); }

bool HoldsPersonalRdas(const std::string& rdas, const std::string& name) {
    for (std::size_t at = 0; at + kPersonalRdaRecordSize <= rdas.size(); at += kPersonalRdaRecordSize) {
        if (rdas.compare(at, name.size() + 1, name.c_str(), name.size() + 1) == 0) return true;
    }
    return false;
}

class CrashSafety : public testing::TestWithParam<const char*> {};

TEST_P(CrashSafety, AKillAtEverySystemCallOfASaveLeavesEveryDatabaseOldOrNewAndWhole) {
    if (!StraceWorks()) GTEST_SKIP() << "strace is not installed or may not trace here";
    const std::string kind = GetParam();
    const std::string save = kSaveProgram + " " + kind;

    Files before, after;
    std::vector<SystemCall> calls;
    {
        // The trace beside the save's folder, in one of its own: runs at once never share it.
        WorkingDirectory traceFolder;
        const std::string trace = (std::filesystem::current_path() / "save.trace").string();
        WorkingDirectory reference;
        WriteOldFiles();
        before = ReadDatabases();
        ASSERT_EQ(RunShell("strace -o " + trace + " " + save), 0);
        after = ReadDatabases();
        calls = SaveCalls(trace);
    }
    ASSERT_TRUE(before != after) << "the save changes something";
    if (kind.starts_with("recipe")) {
        WorkingDirectory agreed;
        WriteOldFiles();
        ASSERT_EQ(RunShell(save), 0);
        ASSERT_EQ(RunShell(kSaveProgram + " repair"), 0);
        ASSERT_TRUE(ReadDatabases() == after) << "a whole save leaves nothing to repair";
    }
    ASSERT_GT(calls.size(), 10u) << "the trace holds the save";
    RecordProperty("kill_points", static_cast<int>(calls.size()));

    for (std::size_t k = 0; k < calls.size(); ++k) {
        const SystemCall& call = calls[k];
        const std::string at =
            "killed at call " + std::to_string(k) + ", " + call.name + " #" + std::to_string(call.occurrence);
        WorkingDirectory directory;
        WriteOldFiles();
        const int status = RunShell("strace -o /dev/null -e inject=" + call.name +
                                    ":signal=KILL:when=" + std::to_string(call.occurrence) + " " + save);
        ASSERT_TRUE(KilledBySigkill(status)) << at << ": the save did not reach that call (status " << status << ")";

        const Files left = ReadDatabases();
        for (const std::string& name : kDatabases) {
            EXPECT_TRUE(left.at(name) == before.at(name) || left.at(name) == after.at(name)) << name << " " << at;
        }
        // The user goes before the table: a table never disappears while its user stays.
        const bool userGone = left.at(kUserFileName) == after.at(kUserFileName);
        const bool tableGone = left.at(kPersonalRdaFileName) == after.at(kPersonalRdaFileName);
        if (kind.starts_with("recipe")) {
            // Opening recipes makes a recipe and its food line agree again: both old or both new.
            ASSERT_EQ(RunShell(kSaveProgram + " repair"), 0) << at;
            const Files repaired = ReadDatabases();
            const bool old = repaired.at(kRecipeFileName) == before.at(kRecipeFileName) &&
                             repaired.at(kRecipeFoodFileName) == before.at(kRecipeFoodFileName);
            const bool saved = repaired.at(kRecipeFileName) == after.at(kRecipeFileName) &&
                               repaired.at(kRecipeFoodFileName) == after.at(kRecipeFoodFileName);
            EXPECT_TRUE(old || saved) << "the recipe and its food line disagree, " << at;
        }
        if (kind == "delete") {
            EXPECT_TRUE(userGone || !tableGone) << at;
            // A table left behind is not handed to a new user of the deleted user's name.
            ASSERT_EQ(RunShell(kSaveProgram + " reuse"), 0) << at;
            EXPECT_EQ(HoldsPersonalRdas(WorkingDirectory::Read(kPersonalRdaFileName), "Bea"), !userGone) << at;
        } else {
            // Nothing the crash left stands in the way of the next save.
            ASSERT_EQ(RunShell(save), 0) << at;
            EXPECT_EQ(ReadDatabases(), after) << at;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, CrashSafety, testing::ValuesIn(kSaveKinds),
                         [](const testing::TestParamInfo<const char*>& test) { return std::string(test.param); });
}  // namespace
