// Exit's clean-up of the scratch file must not break a rewrite another instance is making.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "common/rewrite.h"
#include "support/working_directory.h"

namespace {

TEST(LeftoverScratchFile, IsRemovedWhenNoRewriteHoldsIt) {
    WorkingDirectory directory;
    WorkingDirectory::Write(kScratchFileName, "left over by a crash");
    EXPECT_TRUE(RemoveLeftoverScratchFile());
    EXPECT_FALSE(std::filesystem::exists(kScratchFileName));
    // The file is already gone by this second call, so true means that no scratch file remains,
    // not that one was deleted.
    EXPECT_TRUE(RemoveLeftoverScratchFile()) << "a missing scratch file is no error";
}

TEST(LeftoverScratchFile, IsKeptWhileARewriteHoldsTheLock) {
    WorkingDirectory directory;
    WorkingDirectory::Write(kScratchFileName, "being written by another instance");
    // The lock is on the working directory, not on the scratch file. flock ties it to this open of
    // the directory, so it can play the other instance from within the same process.
    int other = ::open(".", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(RemoveLeftoverScratchFile());
    EXPECT_EQ(WorkingDirectory::Read(kScratchFileName), "being written by another instance");
    ::close(other);
}

}  // namespace
