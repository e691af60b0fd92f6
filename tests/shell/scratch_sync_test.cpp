// Every save's scratch file reaches the disk before it is renamed over the database: a kill
// cannot show a missing sync (the page cache outlives the process), the system calls can.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/save_kinds.h"
#include "support/working_directory.h"

namespace {
const std::string kSaveProgram = std::string(QUORVIN_BINARY_DIR) + "/tests/crash_save";
const std::string kScratch = "\"temp8534.912\"";
const std::string kUntracedLeaks = "ASAN_OPTIONS=detect_leaks=0 ";

int RunShell(const std::string& command) { return std::system((kUntracedLeaks + command + " 2>/dev/null").c_str()); }

// What one traced save did with its scratch files.
struct ScratchUse {
    int renames = 0;
    int renamedUnsynced = 0;
};

// Follows the scratch file opened last through the trace: a rename of it counts as synced only
// when a sync of its descriptor came while it was open.
ScratchUse ReadTrace(const std::string& traceFile) {
    ScratchUse use;
    std::ifstream trace(traceFile);
    int open = -1;  // the scratch file's descriptor while it is open
    bool synced = false;
    for (std::string line; std::getline(trace, line);) {
        const std::size_t paren = line.find('(');
        const std::size_t result = line.rfind(" = ");
        if (paren == std::string::npos || result == std::string::npos) continue;
        const std::string call = line.substr(0, paren);
        const int answer = std::atoi(line.c_str() + result + 3);
        const int descriptor = std::atoi(line.c_str() + paren + 1);
        const bool namesScratch = line.find(kScratch) != std::string::npos;
        if ((call == "openat" || call == "open") && namesScratch && answer >= 0) {
            open = answer;
            synced = false;
        } else if ((call == "fsync" || call == "fdatasync") && answer == 0 && descriptor == open) {
            synced = true;
        } else if (call == "close" && descriptor == open) {
            open = -1;
        } else if (call.starts_with("rename") && namesScratch && answer == 0) {
            ++use.renames;
            if (!synced) ++use.renamedUnsynced;
            synced = false;
        }
    }
    return use;
}

class ScratchSync : public testing::TestWithParam<const char*> {};

TEST_P(ScratchSync, TheScratchFileIsSyncedBeforeItIsRenamed) {
    if (RunShell("strace -o /dev/null true") != 0) GTEST_SKIP() << "strace is not installed or may not trace here";
    const std::string kind = GetParam();
    WorkingDirectory directory;
    ASSERT_EQ(RunShell(kSaveProgram + " setup"), 0);
    ASSERT_EQ(RunShell("strace -o save.trace -e trace=open,openat,fsync,fdatasync,close,rename,renameat,renameat2 " +
                       kSaveProgram + " " + kind),
              0);
    const ScratchUse use = ReadTrace("save.trace");
    EXPECT_GE(use.renames, 1) << "the save went through the scratch file";
    EXPECT_EQ(use.renamedUnsynced, 0);
}

INSTANTIATE_TEST_SUITE_P(Saves, ScratchSync, testing::ValuesIn(kSaveKinds),
                         [](const testing::TestParamInfo<const char*>& test) { return std::string(test.param); });
}  // namespace
