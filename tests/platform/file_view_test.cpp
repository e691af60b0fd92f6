// A file mapped whole and kept while it stays the same: what makes it map again, and a file cut
// short under its mapping.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/file_view.h"
#include "support/working_directory.h"

namespace {
// Passed to FileView, this lets a file count as settled the moment it is written, so a test can
// check the kept mapping without waiting. A view built without it still distrusts a file changed
// moments ago.
constexpr std::chrono::nanoseconds kSettledAtOnce{0};

// Sets the file's modification time, which also moves its change time to now.
void SetModified(const std::string& name, time_t seconds) {
    // utimensat takes the access time first and the modification time second. The nanoseconds are
    // zero, so two calls with the same seconds leave exactly equal modification times.
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, name.c_str(), times, 0), 0);
}

// The directory is a fixture member, so it is entered before the test body runs and the bare file
// names used below fall inside it.
class FileViewTest : public testing::Test {
protected:
    WorkingDirectory directory;
};

TEST_F(FileViewTest, AMissingFileOrADirectoryHasNoBytes) {
    FileView view;
    EXPECT_EQ(view.refresh("dietfood.dat"), FileViewState::Missing);
    // The same view and the same name are used again, so the second answer comes from finding a
    // directory there rather than from finding nothing.
    std::filesystem::create_directory("dietfood.dat");
    EXPECT_EQ(view.refresh("dietfood.dat"), FileViewState::Missing);
    EXPECT_TRUE(view.bytes().empty());
}

TEST_F(FileViewTest, HoldsTheWholeFileAndNothingOnceItIsGone) {
    FileView view;
    // The length is given because the text holds a NUL, at which a plain literal would stop: 5 + 1
    // + 3 + 2 = 11 bytes.
    WorkingDirectory::Write("foods", std::string("APPLE\0RAW\r\n", 11));
    ASSERT_EQ(view.refresh("foods"), FileViewState::Ready);
    EXPECT_EQ(view.bytes(), std::string("APPLE\0RAW\r\n", 11));
    // An empty file is Ready with no bytes, unlike an absent one, which is Missing. It is an edge
    // case of its own because mmap refuses a length of zero.
    WorkingDirectory::Write("foods", "");
    ASSERT_EQ(view.refresh("foods"), FileViewState::Ready);
    EXPECT_EQ(view.bytes(), "");
    std::filesystem::remove("foods");
    EXPECT_EQ(view.refresh("foods"), FileViewState::Missing);
    EXPECT_TRUE(view.bytes().empty());
}

// Pages handed back come again from the file, not as zeros.
TEST_F(FileViewTest, ReleasedPagesReadAsTheFileStill) {
    std::string bytes;
    // Numbered lines make the pages differ from one another, and the total of at least 12388 bytes
    // ends part of the way into a fourth 4096-byte page.
    for (int i = 0; bytes.size() < 3 * 4096 + 100; ++i) bytes += "FOOD " + std::to_string(i) + "\r\n";
    WorkingDirectory::Write("foods", bytes);
    FileView view(kSettledAtOnce);
    ASSERT_EQ(view.refresh("foods"), FileViewState::Ready);
    ASSERT_EQ(view.bytes(), bytes);
    // An unchanged number afterwards shows that the bytes came back through the same mapping and
    // not through a new one.
    const std::uint64_t mapping = view.mapping();
    view.releasePages();
    EXPECT_EQ(view.bytes(), bytes);
    EXPECT_EQ(view.mapping(), mapping);
}

TEST_F(FileViewTest, ASettledFileThatStaysTheSameIsNotMappedAgain) {
    FileView view(kSettledAtOnce);
    WorkingDirectory::Write("foods", "APPLE RAW\r\n");
    ASSERT_EQ(view.refresh("foods"), FileViewState::Ready);
    // The address stands for the mapping: the second refresh must leave the bytes where they were.
    const char* mapped = view.bytes().data();
    ASSERT_EQ(view.refresh("foods"), FileViewState::Ready);
    EXPECT_EQ(view.bytes().data(), mapped);
}

// The change is a plain function pointer, so the lambdas given for it cannot capture anything and
// work on fixed file names.
struct ChangeCase {
    const char* label;
    void (*change)();
};

class SettledFileChanged : public FileViewTest, public testing::WithParamInterface<ChangeCase> {};

// Both texts are 11 bytes long, so the size cannot give the change away. The view counts files as
// settled at once, so the new bytes appear only if refresh notices the change itself.
TEST_P(SettledFileChanged, IsMappedAgain) {
    FileView view(kSettledAtOnce);
    WorkingDirectory::Write("foods", "APPLE RAW\r\n");
    SetModified("foods", 1000);
    ASSERT_EQ(view.refresh("foods"), FileViewState::Ready);
    ASSERT_EQ(view.bytes(), "APPLE RAW\r\n");
    GetParam().change();
    ASSERT_EQ(view.refresh("foods"), FileViewState::Ready);
    EXPECT_EQ(view.bytes(), "PEACH RAW\r\n");
}

INSTANTIATE_TEST_SUITE_P(Changes, SettledFileChanged,
                         testing::Values(ChangeCase{"InPlaceSameSize",
                                                    [] {
                                                        WorkingDirectory::Write("foods", "PEACH RAW\r\n");
                                                        // Name and size stay as they were, while the
                                                        // modification time moves from 1000 to 2000.
                                                        SetModified("foods", 2000);
                                                    }},
                                         ChangeCase{"ReplacedByRename",
                                                    [] {
                                                        WorkingDirectory::Write("scratch", "PEACH RAW\r\n");
                                                        // Size and modification time both equal those of the
                                                        // old file. The two files exist side by side before
                                                        // the rename, so they are different files to the
                                                        // system, and that or the change time has to tell
                                                        // them apart.
                                                        SetModified("scratch", 1000);
                                                        std::filesystem::rename("scratch", "foods");
                                                    }}),
                         [](const testing::TestParamInfo<ChangeCase>& test) { return std::string(test.param.label); });

// Its times could not tell a same-size change made within their tick: it is read every time.
TEST_F(FileViewTest, AFileChangedMomentsAgoIsMappedAgainThoughItsTimesLookTheSame) {
    // Built with the default settling time, which this test depends on: the file's change time is
    // only moments old at both refreshes.
    FileView view;
    WorkingDirectory::Write("foods", "APPLE RAW\r\n");
    SetModified("foods", 1000);
    ASSERT_EQ(view.refresh("foods"), FileViewState::Ready);
    WorkingDirectory::Write("foods", "PEACH RAW\r\n");
    SetModified("foods", 1000);
    ASSERT_EQ(view.refresh("foods"), FileViewState::Ready);
    EXPECT_EQ(view.bytes(), "PEACH RAW\r\n");
}

TEST_F(FileViewTest, BytesPastTheEndOfAFileCutShortUnderItReadAsZeros) {
    const long page = sysconf(_SC_PAGESIZE);
    WorkingDirectory::Write("foods", std::string(static_cast<std::size_t>(3 * page), 'x'));
    FileView view;
    ASSERT_EQ(view.refresh("foods"), FileViewState::Ready);
    // The file shrinks from three pages to one while the view still spans three. Touching a mapped
    // page wholly past the end of its file normally raises SIGBUS, so the reads below need the
    // view to supply zeros instead.
    std::filesystem::resize_file("foods", static_cast<std::uintmax_t>(page));
    const std::string_view bytes = view.bytes();
    EXPECT_EQ(bytes[0], 'x');
    EXPECT_EQ(bytes[static_cast<std::size_t>(2 * page)], '\0');
    EXPECT_EQ(bytes.back(), '\0');
    // The next refresh takes up the new length. The string_view above belongs to the earlier state
    // and is not read after this.
    EXPECT_EQ(view.refresh("foods"), FileViewState::Ready);
    EXPECT_EQ(view.bytes(), std::string(static_cast<std::size_t>(page), 'x'));
}
}  // namespace
