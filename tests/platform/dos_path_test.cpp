/*
 * Checks the translation of DOS paths to host paths case by case: drive letters, relative and
 * rooted names, both kinds of slash, and dots. A path that would leave its drive at any point, or
 * whose drive does not exist, gives no result. The expected side is built with Host, which also
 * works for files that do not exist.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/dos.h"
#include "platform/dos_drives_fixture.h"

namespace {

struct PathCase {
    const char* dosPath;
    std::optional<std::string> host;  // below the test's directory; nothing: refused
};

class DosPathTest : public DosDrivesTest {
protected:
    void SetUp() override {
        DosDrivesTest::SetUp();
        SetDrive('A', Directory("a"));
        SetDrive('C', Directory("c"));
        // This makes C the current drive with \games as its current directory, which the relative
        // cases start from.
        Enter("c/games");
    }
};

TEST_F(DosPathTest, MapsDrivesAndNamesIntoTheirDirectories) {
    // The case that climbs out of C and back into c\games is refused although it ends inside: each
    // step counts, not just the end.
    const PathCase cases[] = {
        {"A:\\copyall.bat", "a/copyall.bat"},
        {"a:\\x\\y", "a/x/y"},
        {"A:", "a"},
        {"A:x\\y", "a/x/y"},   // not the current drive: from its root
        {"C:x", "c/games/x"},  // the current drive: from its current directory
        {"x\\y", "c/games/x/y"},
        {"\\x", "c/x"},
        {"/etc/passwd", "c/etc/passwd"},
        {"C:\\QUORVIN\\", "c/QUORVIN"},
        {"C:\\a\\\\b", "c/a/b"},
        {"C:\\a\\.\\b\\..\\d", "c/a/d"},
        {"..\\up", "c/up"},
        {"C:\\", "c"},
        {"C:\\..", std::nullopt},
        {"A:\\x\\..\\..\\a", std::nullopt},
        {"..\\..\\escape", std::nullopt},
        {"C:\\a\\..\\..\\c\\games", std::nullopt},
        {"Q:\\x", std::nullopt},  // no such drive
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto expected = c.host ? std::optional<std::string>(Host(*c.host)) : std::nullopt;
        EXPECT_EQ(DosPathToHost(c.dosPath), expected) << c.dosPath;
    }
}

TEST_F(DosDrivesTest, DriveCIsTheHomeDirectoryUnlessItsVariableIsSet) {
    setenv("HOME", Directory("home").c_str(), 1);
    EXPECT_EQ(DosPathToHost("C:\\QUORVIN"), Host("home/QUORVIN"));
    SetDrive('C', Directory("c"));
    EXPECT_EQ(DosPathToHost("C:\\QUORVIN"), Host("c/QUORVIN"));
    // Only C falls back to HOME; other letters need their variable.
    EXPECT_EQ(DosPathToHost("D:\\QUORVIN"), std::nullopt);
}

TEST_F(DosDrivesTest, ADriveNamedByARelativePathDoesNotExist) {
    // The directory exists below the working directory, so the refusal is due to the relative name
    // alone.
    Directory("b");
    setenv(DriveVariable('B').c_str(), "b", 1);
    EXPECT_EQ(DosPathToHost("B:\\x"), std::nullopt);
}

}  // namespace
