/*
 * Checks how the DOS directory calls report, change and create directories when drives stand for
 * host directories named by environment variables. The current drive and directory are derived
 * from the process's working directory, so tests move that with Enter and read the DOS view back.
 * Refused calls must answer -1 and leave things as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dos.h"
#include "platform/dos_drives_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string CurrentDirectory() {
    char buffer[kDosDirectoryMax + 1];
    // "(failed)" can equal no DOS path, so a failed call shows up as a plain mismatch.
    return DosGetCurrentDirectory(buffer, sizeof buffer) == 0 ? buffer : "(failed)";
}

TEST_F(DosDrivesTest, TheCurrentDriveHoldsTheWorkingDirectory) {
    SetDrive('A', Directory("a"));
    SetDrive('C', Directory("c"));
    Enter("c/games/sub");
    // Drives are numbered from 0 for A, so C is 2.
    EXPECT_EQ(DosGetDrive(), 2);
    EXPECT_EQ(CurrentDirectory(), "C:\\games\\sub");
    Enter("a");
    EXPECT_EQ(DosGetDrive(), 0);
    EXPECT_EQ(CurrentDirectory(), "A:\\");
}

TEST_F(DosDrivesTest, NestedDrivesAnswerTheInnermost) {
    SetDrive('C', Directory("c"));
    // The directory of B lies inside that of C, so both contain the working directory and the
    // deeper one must win.
    SetDrive('B', Directory("c/floppy"));
    Enter("c/floppy/disk");
    EXPECT_EQ(DosGetDrive(), 1);
    EXPECT_EQ(CurrentDirectory(), "B:\\disk");
}

TEST_F(DosDrivesTest, ADriveNamedThroughALinkStillHoldsTheWorkingDirectory) {
    // The working directory is entered by its real name and the drive names the link, so both must
    // be resolved before they are compared.
    fs::create_directory_symlink(Directory("real"), directory() / "link");
    SetDrive('B', directory() / "link");
    Enter("real");
    EXPECT_EQ(DosGetDrive(), 1);
}

TEST_F(DosDrivesTest, OutsideEveryDriveTheCurrentDirectoryIsTheRootOfC) {
    SetDrive('A', Directory("a"));
    Enter("elsewhere");
    EXPECT_EQ(DosGetDrive(), 2);
    EXPECT_EQ(CurrentDirectory(), "C:\\");
}

TEST_F(DosDrivesTest, ACurrentDirectoryThatDoesNotFitIsRefused) {
    SetDrive('C', directory());
    const std::string name(70, 'n');
    Enter(name + "/" + name);  // "C:\" + 141 characters
    // The one extra byte is for the terminating zero. The path is 3 + 70 + 1 + 70 = 144 characters
    // long and fits.
    char fits[kDosDirectoryMax + 1];
    EXPECT_EQ(DosGetCurrentDirectory(fits, sizeof fits), 0);
    EXPECT_EQ(std::string(fits), "C:\\" + name + "\\" + name);
    char tooSmall[10] = "garbage";
    EXPECT_EQ(DosGetCurrentDirectory(tooSmall, sizeof tooSmall), -1);
    // A failed call leaves an empty string in the buffer, not the old text or a shortened path.
    EXPECT_STREQ(tooSmall, "");

    Enter(name + "/" + name + "/" + "tenletters");  // 155 characters
    EXPECT_EQ(DosGetCurrentDirectory(fits, sizeof fits), -1);
    char large[400];
    // The 400 bytes would hold 155 characters, so the limit applies to the path itself as well as
    // to the buffer.
    EXPECT_EQ(DosGetCurrentDirectory(large, sizeof large), -1);
}

TEST_F(DosDrivesTest, ChangingDirectoryMovesTheWorkingDirectoryWithinDrives) {
    SetDrive('A', Directory("a"));
    SetDrive('C', Directory("c"));
    // Called only to create the directory; its result is not needed.
    Directory("c/QUORVIN");
    Enter("a");
    EXPECT_EQ(DosChangeDirectory("C:\\QUORVIN"), 0);
    EXPECT_EQ(fs::current_path(), fs::path(Host("c/QUORVIN")));
    EXPECT_EQ(DosGetDrive(), 2);
    EXPECT_EQ(DosChangeDirectory("A:\\"), 0);
    EXPECT_EQ(CurrentDirectory(), "A:\\");

    // In turn: a missing directory, a step above the root, a drive that is not set and an empty
    // path. The working directory must stay put each time.
    for (const char* refused : {"C:\\missing", "C:\\..", "Q:\\", ""}) {
        EXPECT_EQ(DosChangeDirectory(refused), -1) << refused;
        EXPECT_EQ(CurrentDirectory(), "A:\\") << refused;
    }
}

TEST_F(DosDrivesTest, MakingADirectoryMakesOneLevelInsideTheDrive) {
    SetDrive('C', Directory("c"));
    EXPECT_EQ(DosMakeDirectory("C:\\QUORVIN"), 0);
    EXPECT_TRUE(fs::is_directory(directory() / "c/QUORVIN"));
    EXPECT_EQ(DosMakeDirectory("C:\\QUORVIN"), -1);  // exists already

    // The parent NO is missing, and neither level may be created.
    EXPECT_EQ(DosMakeDirectory("C:\\NO\\SUCH"), -1);
    EXPECT_FALSE(fs::exists(directory() / "c/NO"));
    EXPECT_EQ(DosMakeDirectory("C:\\..\\outside"), -1);
    EXPECT_FALSE(fs::exists(directory() / "outside"));
}

}  // namespace
