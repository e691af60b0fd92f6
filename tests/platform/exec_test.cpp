/*
 * Starts programs through WinExec and checks which arguments reach them and which code a failed
 * start gives. A small recorder script, used both as a batch file and as an executable, writes its
 * arguments to a file that the test waits for. The started program runs beside the test, so its
 * output file is the only sign that it ran.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/dos.h"
#include "platform/dos_drives_fixture.h"
#include "platform/exec.h"

namespace {

namespace fs = std::filesystem;

// Writes its arguments, one a line, to args.txt beside itself; the rename makes the file appear whole.
constexpr const char* kRecorder =
    "out=\"$(dirname \"$0\")/args.txt\"\n"
    "for arg in \"$@\"; do printf '%s\\n' \"$arg\"; done > \"$out.part\" && mv \"$out.part\" \"$out\"\n";

class ExecTest : public DosDrivesTest {
protected:
    void SetUp() override {
        DosDrivesTest::SetUp();
        SetDrive('A', Directory("a"));
        // The programs lie on drive A and the work happens here, so files created by stray shell
        // commands would show up in this directory.
        Enter("here");
    }

    // The program runs on its own; wait (a while at most) for what it leaves.
    std::string RecordedArguments() const {
        const auto file = directory() / "a/args.txt";
        // Up to 1000 waits of 10 ms, about ten seconds. Finding the file is enough, since the
        // rename puts it there complete.
        for (int i = 0; i < 1000 && !fs::exists(file); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return WorkingDirectory::Read(file);
    }
};

TEST_F(ExecTest, ABatchFileGetsItsArgumentsWordForWordWithoutAShell) {
    WorkingDirectory::Write(directory() / "a/copyall.bat", kRecorder);
    // Gives a shell something to expand * to, so the lone * among the arguments proves that no
    // expansion took place.
    WorkingDirectory::Write(directory() / "here/present", "");
    const std::string commandLine = "A:\\copyall.bat A:\\*.* C:\\My  Dir \"quoted\" it's;touch semicolon $(touch "
                                    "dollar) `touch backtick` * \t$HOME";
    EXPECT_EQ(WinExec(commandLine, SW_SHOWNORMAL), kExecStarted);
    // Words split at runs of spaces and tabs only: the double space in "My  Dir" leaves no empty
    // word, and quotes stay part of their word.
    EXPECT_EQ(
        RecordedArguments(),
        "A:\\*.*\nC:\\My\nDir\n\"quoted\"\nit's;touch\nsemicolon\n$(touch\ndollar)\n`touch\nbacktick`\n*\n$HOME\n");
    // These are the names the touch commands could have created had a shell read the line.
    for (const char* made : {"semicolon", "dollar)", "dollar", "backtick`", "backtick"}) {
        EXPECT_FALSE(fs::exists(directory() / "here" / made)) << made;
    }
}

TEST_F(ExecTest, TheBatchExtensionIsRecognisedInAnyCase) {
    WorkingDirectory::Write(directory() / "a/COPYALL.BAT", kRecorder);
    EXPECT_EQ(WinExec("a:\\COPYALL.BAT one", SW_SHOWNORMAL), kExecStarted);
    EXPECT_EQ(RecordedArguments(), "one\n");
}

TEST_F(ExecTest, AnExecutableProgramStartsDirectly) {
    const auto program = directory() / "a/tool";
    WorkingDirectory::Write(program, std::string("#!/bin/sh\n") + kRecorder);
    // Without the batch extension a file starts only as a real executable, so it needs both the #!
    // line and the execute permission.
    fs::permissions(program, fs::perms::owner_all);
    EXPECT_EQ(WinExec("A:\\tool x;y", SW_SHOWNORMAL), kExecStarted);
    EXPECT_EQ(RecordedArguments(), "x;y\n");
}

TEST_F(ExecTest, AProgramThatCannotStartAnswersItsFailureCode) {
    WorkingDirectory::Write(directory() / "a/notes.txt", "plain text");
    struct Case {
        const char* commandLine;
        UINT code;
    };
    // A missing file in an existing directory is "file not found". A missing directory, an unset
    // drive or a path leaving its drive is "path not found". Something present that cannot be run,
    // plain text or a directory, is "bad format".
    const Case cases[] = {
        {"", kExecFileNotFound},
        {"   ", kExecFileNotFound},
        {"A:\\copyall.bat A:\\*.* C:\\QUORVIN", kExecFileNotFound},
        {"A:\\nodir\\copyall.bat", kExecPathNotFound},
        {"B:\\copyall.bat", kExecPathNotFound},  // no drive B:
        {"A:\\..\\here\\copyall.bat", kExecPathNotFound},
        {"A:\\notes.txt", kExecBadFormat},
        {"A:\\", kExecBadFormat},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WinExec(c.commandLine, SW_SHOWNORMAL), c.code) << '"' << c.commandLine << '"';
    }
}

}  // namespace
