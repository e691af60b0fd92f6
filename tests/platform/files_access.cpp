/*
 * Exercises file access in the style of 16-bit Windows against real files in a working directory.
 * OpenFile, _lopen and _lcreat hand out a handle, which _lread, _lwrite and _llseek then use until
 * _lclose ends it or StreamOnHandle turns it into a C stream that owns the file. Other calls work
 * by name alone: they open streams, measure, remove and rename. Failures come back as values,
 * HFILE_ERROR, -1, false or a null stream, and the tests check that a refused call leaves files
 * and other handles as they were.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/working_directory.h"

namespace {

// The member is private because the tests never touch it; it only has to live as long as the test
// that uses bare file names.
class FilesTest : public ::testing::Test {
    WorkingDirectory workingDirectory_;
};

// Makes one read of at most 64 bytes from the handle's current position, so it suits only the
// short files used here. A failed read gives an empty string, the same as a read at the end of the
// file.
std::string ReadAll(HFILE file) {
    std::string content(64, '\0');
    long got = _lread(file, content.data(), static_cast<long>(content.size()));
    content.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
    return content;
}

// None of these modes may create the file as a side effect, not even the one that opens for
// writing; the last check looks for that.
TEST_F(FilesTest, OpenFileAnswersMinusOneForAMissingFile) {
    OFSTRUCT info;
    for (unsigned mode : {OF_READ, OF_READWRITE, OF_EXIST, OF_DELETE}) {
        EXPECT_EQ(OpenFile("user.dbs", &info, mode), HFILE_ERROR) << "mode " << mode;
        EXPECT_EQ(info.errorCode, ENOENT);
        // The name is filled in although the open failed, so a caller can still report which file
        // was wanted.
        EXPECT_EQ(info.path, "user.dbs");
    }
    EXPECT_EQ(_lopen("user.dbs", OF_READ), HFILE_ERROR);
    EXPECT_FALSE(std::filesystem::exists("user.dbs"));
}

TEST_F(FilesTest, OpenFileReadsAFileOfTheWorkingDirectory) {
    WorkingDirectory::Write("RDAS.DAT", "rdas");
    OFSTRUCT info;
    HFILE file = OpenFile("RDAS.DAT", &info, OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(info.errorCode, 0);
    EXPECT_EQ(ReadAll(file), "rdas");
    EXPECT_EQ(_lwrite(file, "x", 1), HFILE_ERROR) << "a file opened for reading takes no writes";
    EXPECT_EQ(_lclose(file), 0);
}

// OF_EXIST answers something other than HFILE_ERROR, but the file is closed again by then. The
// answer may only be compared, and reading or closing it fails. The null second argument shows
// that a caller need not ask for details.
TEST_F(FilesTest, ExistTestsAndClosesAgain) {
    WorkingDirectory::Write("diethelp.hlp", "help");
    HFILE answer = OpenFile("diethelp.hlp", nullptr, OF_EXIST);
    EXPECT_NE(answer, HFILE_ERROR);
    char byte = 0;
    EXPECT_EQ(_lread(answer, &byte, 1), HFILE_ERROR) << "the answer of OF_EXIST is not an open file";
    EXPECT_EQ(_lclose(answer), HFILE_ERROR);
    EXPECT_EQ(WorkingDirectory::Read("diethelp.hlp"), "help");
}

TEST_F(FilesTest, DeleteRemovesTheFile) {
    WorkingDirectory::Write("temp8534.912", "scratch");
    EXPECT_NE(OpenFile("temp8534.912", nullptr, OF_DELETE), HFILE_ERROR);
    EXPECT_FALSE(std::filesystem::exists("temp8534.912"));
}

TEST_F(FilesTest, CreateTruncatesAnExistingFile) {
    WorkingDirectory::Write("globalop.dat", "old contents");
    HFILE created = _lcreat("globalop.dat", 0);
    ASSERT_NE(created, HFILE_ERROR);
    // The length is already 0 before anything is written, so the truncation happens when the file
    // is created and not at the first write or at the close.
    EXPECT_EQ(FileLength("globalop.dat"), 0);
    EXPECT_EQ(_lwrite(created, "new", 3), 3);
    EXPECT_EQ(_lclose(created), 0);
    EXPECT_EQ(WorkingDirectory::Read("globalop.dat"), "new");

    // OF_CREATE through OpenFile has to truncate in the same way: the three bytes of "new" are
    // gone although nothing is written through this handle.
    HFILE reopened = OpenFile("globalop.dat", nullptr, OF_CREATE | OF_WRITE);
    ASSERT_NE(reopened, HFILE_ERROR);
    EXPECT_EQ(_lclose(reopened), 0);
    EXPECT_EQ(FileLength("globalop.dat"), 0);
}

TEST_F(FilesTest, SeekReadAndWriteByHandle) {
    HFILE file = _lcreat("daymeal.dat", 0);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(_lwrite(file, "0123456789", 10), 10);
    // Seeking by 0 from the end answers the file's length, here 10, since _llseek returns the new
    // position counted from the start.
    EXPECT_EQ(_llseek(file, 0, SEEK_FROM_END), 10);
    EXPECT_EQ(_llseek(file, 4, SEEK_FROM_START), 4);
    EXPECT_EQ(_lwrite(file, "ab", 2), 2);
    // Writing "ab" at 4 moved the position to 6, and going back 2 lands on 4 again. Reading and
    // writing share this one position.
    EXPECT_EQ(_llseek(file, -2, SEEK_FROM_CURRENT), 4);
    EXPECT_EQ(ReadAll(file), "ab6789") << "a read near the end answers the bytes that are there";
    // Asking for nothing succeeds even with a null buffer; a null buffer with a count of 4 is
    // refused in the next test.
    EXPECT_EQ(_lread(file, nullptr, 0), 0);
    // A position before the start and an unknown origin are both errors.
    EXPECT_EQ(_llseek(file, -1, SEEK_FROM_START), HFILE_ERROR);
    EXPECT_EQ(_llseek(file, 0, 7), HFILE_ERROR);
    EXPECT_EQ(_lclose(file), 0);
    EXPECT_EQ(WorkingDirectory::Read("daymeal.dat"), "0123ab6789");
}

TEST_F(FilesTest, BadHandlesAnswerMinusOneAndTouchNoDescriptor) {
    HFILE closed = _lcreat("closed.dat", 0);
    ASSERT_EQ(_lclose(closed), 0);
    char buffer[4] = {};
    // The numbers 0, 1 and 2 are the standard descriptors. A handle passed straight to the system
    // as a descriptor would reach them, and _lclose(1) would shut standard output. The list also
    // holds a handle that was good until it was closed.
    for (HFILE bad : {HFILE_ERROR, 0, 1, 2, 3, closed, 123456}) {
        EXPECT_EQ(_lread(bad, buffer, 4), HFILE_ERROR) << bad;
        EXPECT_EQ(_lwrite(bad, buffer, 4), HFILE_ERROR) << bad;
        EXPECT_EQ(_llseek(bad, 0, SEEK_FROM_START), HFILE_ERROR) << bad;
        EXPECT_EQ(StreamOnHandle(bad, "rb"), nullptr) << bad;
        EXPECT_EQ(_lclose(bad), HFILE_ERROR) << bad;
    }
    // F_GETFD fails on a closed descriptor, so any other answer proves that the loop did not close
    // it.
    EXPECT_NE(fcntl(STDOUT_FILENO, F_GETFD), -1) << "standard output is still open";

    HFILE file = _lcreat("file.dat", 0);
    EXPECT_EQ(_lread(file, nullptr, 4), HFILE_ERROR);
    EXPECT_EQ(_lwrite(file, buffer, -1), HFILE_ERROR);
    // The two refused calls must leave the handle usable, so closing it still succeeds.
    EXPECT_EQ(_lclose(file), 0);
}

// POSIX lets a directory be opened for reading, so a successful open does not prove that the name
// is a file. Each way of asking has to refuse a directory itself.
TEST_F(FilesTest, DirectoriesAreNotFiles) {
    std::filesystem::create_directory("user.dbs");
    EXPECT_EQ(OpenFile("user.dbs", nullptr, OF_READ), HFILE_ERROR);
    EXPECT_EQ(OpenFile("user.dbs", nullptr, OF_EXIST), HFILE_ERROR);
    EXPECT_EQ(_lopen("user.dbs", OF_READ), HFILE_ERROR);
    EXPECT_EQ(OpenStream("user.dbs", "rb"), nullptr);
    EXPECT_EQ(FileLength("user.dbs"), -1);
    EXPECT_FALSE(FileExists("user.dbs"));
}

TEST_F(FilesTest, AStreamOnAHandleOwnsTheFile) {
    WorkingDirectory::Write("cattable.dat", "line one\r\n");
    HFILE file = OpenFile("cattable.dat", nullptr, OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    // A refused conversion leaves the handle with the caller: after two failures the same handle
    // still gives a stream.
    EXPECT_EQ(StreamOnHandle(file, "wt"), nullptr) << "a read-only file gives no output stream";
    EXPECT_EQ(StreamOnHandle(file, "q"), nullptr);
    std::FILE* stream = StreamOnHandle(file, "rt");
    ASSERT_NE(stream, nullptr);
    char line[32] = {};
    ASSERT_NE(std::fgets(line, sizeof line, stream), nullptr);
    EXPECT_STREQ(line, "line one\r\n") << "text mode keeps the bytes";
    // Closing the stream closes the file beneath it, so no _lclose may follow for the handle.
    EXPECT_EQ(std::fclose(stream), 0);

    // The descriptor number is free again and may be reused; the spent handle must not reach it.
    HFILE other = OpenFile("cattable.dat", nullptr, OF_READ);
    ASSERT_NE(other, file);
    // Were the spent handle to reach the reused descriptor, this would close the file under the
    // other handle and the read after it would fail.
    EXPECT_EQ(_lclose(file), HFILE_ERROR);
    EXPECT_EQ(ReadAll(other), "line one\r\n");
    EXPECT_EQ(_lclose(other), 0);
}

TEST_F(FilesTest, StreamsByName) {
    EXPECT_EQ(OpenStream("newfoods.dbs", "rb"), nullptr);
    std::FILE* out = OpenStream("newfoods.dbs", "wt");
    ASSERT_NE(out, nullptr);
    std::fputs("APPLE\r\n", out);
    EXPECT_EQ(std::fclose(out), 0);
    std::FILE* in = OpenStream("newfoods.dbs", "rb");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(std::fgetc(in), 'A');
    std::fclose(in);
    // An unknown or empty mode is refused before the file is touched; the final read shows that
    // its contents survived both attempts.
    EXPECT_EQ(OpenStream("newfoods.dbs", "x"), nullptr);
    EXPECT_EQ(OpenStream("newfoods.dbs", ""), nullptr);
    EXPECT_EQ(WorkingDirectory::Read("newfoods.dbs"), "APPLE\r\n");
}

// A missing file has length -1, which keeps it apart from an empty one with length 0. Removing or
// renaming a name that is gone answers -1.
TEST_F(FilesTest, RemoveRenameAndLength) {
    WorkingDirectory::Write("temp8534.912", "new");
    WorkingDirectory::Write("mealplan.dbs", "old");
    EXPECT_EQ(FileLength("mealplan.dbs"), 3);
    EXPECT_TRUE(FileExists("mealplan.dbs"));
    EXPECT_EQ(RemoveFile("mealplan.dbs"), 0);
    EXPECT_EQ(RemoveFile("mealplan.dbs"), -1);
    EXPECT_EQ(FileLength("mealplan.dbs"), -1);
    EXPECT_FALSE(FileExists("mealplan.dbs"));
    // The target name is free by now. The second rename fails because the first one took the
    // source away.
    EXPECT_EQ(RenameFile("temp8534.912", "mealplan.dbs"), 0);
    EXPECT_EQ(RenameFile("temp8534.912", "mealplan.dbs"), -1);
    EXPECT_EQ(WorkingDirectory::Read("mealplan.dbs"), "new");
}

}  // namespace
