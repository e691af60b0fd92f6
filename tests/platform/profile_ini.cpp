/*
 * Checks how one key is looked up in and written to win.ini, and which win.ini is used. The
 * fixture enters a fresh directory and points QUORVIN_WINDIR at it, so a test writes win.ini there
 * and reads it back through GetProfileString. A key that is not found gives the caller's fallback,
 * except that an absent windows/device key is first asked of the default device provider. The
 * environment, the provider and the choice of profile belong to the whole process, so scoped
 * objects and the fixture's destructor put them back after each test.
 */
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "platform/profile.h"
#include "platform/windows.h"
#include "support/working_directory.h"

namespace {

using namespace std::string_literals;

// Sets an environment variable for one test and puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
        // The old value is copied before Set runs, because setenv may overwrite or free the text
        // getenv pointed to.
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    // An empty old_ unsets the variable again, so "was not set" is restored as well as a value.
    // Nested objects for one name must end in reverse order, which block scope gives.
    ~ScopedEnvironment() { Set(old_); }
    // A copy would restore the variable a second time, at the wrong moment.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Set(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    std::optional<std::string> old_;
};

class ProfileTest : public ::testing::Test {
protected:
    // This body runs before the members are destroyed, so the process-wide settings are reset
    // while the test's directory and environment still stand.
    ~ProfileTest() override {
        UseSystemProfile();
        SetDefaultDeviceProvider({});
    }
    // The fallback ",,," is what comes back when neither the file nor the provider supplies a
    // device.
    static std::string Device() { return GetProfileString("windows", "device", ",,,"); }

    // The order of these three members matters: the directory is entered first, then its path is
    // read, then the variable is set to that path. Destruction undoes them in reverse.
    WorkingDirectory workingDirectory_;
    const std::string windir = std::filesystem::current_path().string();
    ScopedEnvironment windir_{"QUORVIN_WINDIR", windir};
};

// The content is a std::string and not a C string so that a case can hold NUL bytes.
struct IniCase {
    const char* what;
    std::string content;
    const char* section;
    const char* key;
    std::string expected;
};

// GoogleTest finds this by the argument's type and prints only the label; otherwise a failure
// could dump the content, which in two cases exceeds a megabyte.
void PrintTo(const IniCase& c, std::ostream* out) { *out << c.what; }

class ProfileParsingTest : public ProfileTest, public ::testing::WithParamInterface<IniCase> {};

// FALLBACK appears in no file content, so a key that was not found cannot be confused with one
// found empty.
TEST_P(ProfileParsingTest, ReadsAsWindowsDoes) {
    const IniCase& c = GetParam();
    WorkingDirectory::Write("win.ini", c.content);
    EXPECT_EQ(GetProfileString(c.section, c.key, "FALLBACK"), c.expected) << c.what;
}

// 1,048,576 characters, used once as a line without a key, which must not stop the reading, and
// once as a value, which counts as absent.
const std::string kHugeLine(1 << 20, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileParsingTest,
    ::testing::Values(
        IniCase{"plain", "[windows]\ndevice=Office,pdf,out.pdf\n", "windows", "device", "Office,pdf,out.pdf"},
        IniCase{"names ignore case", "[WinDows]\nDEVICE=a,b,c\n", "windows", "Device", "a,b,c"},
        IniCase{"blanks and CR LF trimmed", "  [ windows ]  \r\n\t device \t=  a, b ,c \t\r\n", "windows", "device",
                "a, b ,c"},
        IniCase{"first match wins", "[windows]\ndevice=first\ndevice=second\n[windows]\ndevice=third\n", "windows",
                "device", "first"},
        IniCase{"comment lines", "[windows]\n;device=commented\n  ; device=also\ndevice=real\n", "windows", "device",
                "real"},
        IniCase{"semicolon inside a value", "[windows]\ndevice=a;b=c\n", "windows", "device", "a;b=c"},
        IniCase{"empty value is a value", "[windows]\ndevice=\n", "windows", "device", ""},
        IniCase{"other section", "[devices]\ndevice=a,b,c\n", "windows", "device", "FALLBACK"},
        IniCase{"key before any section", "device=a,b,c\n[windows]\nload=\n", "windows", "device", "FALLBACK"},
        IniCase{"section ends at the next", "[windows]\nload=x\n[ports]\ndevice=a\n", "windows", "device", "FALLBACK"},
        IniCase{"garbage lines skipped", "[windows]\nnonsense\n\x01\x02\xff\xfe\n=orphan\ndevice=ok\n", "windows",
                "device", "ok"},
        IniCase{"no final line end", "[windows]\ndevice=last", "windows", "device", "last"},
        IniCase{"a huge line is skipped", "[windows]\n" + kHugeLine + "\ndevice=after\n", "windows", "device", "after"},
        IniCase{"a huge value is no value", "[windows]\ndevice=" + kHugeLine + "\n", "windows", "device", "FALLBACK"},
        IniCase{"binary bytes", "\0\xff[win\0dows]\n\0device=\x80\n"s, "windows", "device", "FALLBACK"},
        IniCase{"empty file", "", "windows", "device", "FALLBACK"}),
    [](const auto& test) {
        // GoogleTest accepts only letters, digits and underscores here, so "empty file" becomes
        // empty_file. The cast keeps isalnum defined for negative char values.
        std::string name;
        for (char c : std::string(test.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(ProfileTest, AMissingFileGivesTheFallback) { EXPECT_EQ(Device(), ",,,"); }

TEST_F(ProfileTest, TheFileIsReadAtEachCall) {
    WorkingDirectory::Write("win.ini", "[windows]\ndevice=one,text,a.txt\n");
    EXPECT_EQ(Device(), "one,text,a.txt");
    // The new text is as long as the old one, so a copy kept and checked by size alone would fail
    // here.
    WorkingDirectory::Write("win.ini", "[windows]\ndevice=two,text,b.txt\n");
    EXPECT_EQ(Device(), "two,text,b.txt");
}

TEST_F(ProfileTest, TheBufferFormCopiesAtMostSizeLessOne) {
    WorkingDirectory::Write("win.ini", "[windows]\ndevice=abcdef\n");
    char buffer[8];
    // The filler shows which bytes a call touched.
    std::fill(std::begin(buffer), std::end(buffer), '#');
    // A size of 4 leaves room for three characters and the NUL. The result, 3, does not count the
    // NUL.
    EXPECT_EQ(GetProfileString("windows", "device", ",,,", buffer, 4), 3);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(buffer[4], '#') << "nothing is written past the buffer";
    EXPECT_EQ(GetProfileString("windows", "device", ",,,", buffer, 8), 6);
    EXPECT_STREQ(buffer, "abcdef");
    // A size of 1 has room for the NUL alone, so the buffer becomes an empty string.
    EXPECT_EQ(GetProfileString("windows", "device", ",,,", buffer, 1), 0);
    EXPECT_STREQ(buffer, "");
    buffer[0] = '#';
    // With a size of 0 not even the NUL may be written, and the filler must survive.
    EXPECT_EQ(GetProfileString("windows", "device", ",,,", buffer, 0), 0);
    EXPECT_EQ(buffer[0], '#');
    EXPECT_EQ(GetProfileString("windows", "device", ",,,", nullptr, 8), 0);
    // The fallback is copied and counted by the same rule as a value from the file.
    EXPECT_EQ(GetProfileString("windows", "missing", ",,,", buffer, 8), 3);
    EXPECT_STREQ(buffer, ",,,");
}

TEST_F(ProfileTest, TheDefaultDeviceProviderFillsOnlyAnAbsentDeviceKey) {
    int asked = 0;
    std::string answer = "Queue,cups,";
    // The provider refers to locals of this test and stays installed until the fixture's
    // destructor clears it, so nothing may read the device key in between.
    SetDefaultDeviceProvider([&] {
        ++asked;
        return answer;
    });
    EXPECT_EQ(Device(), "Queue,cups,");
    EXPECT_EQ(GetProfileString("WINDOWS", "DEVICE", ",,,"), "Queue,cups,");
    EXPECT_EQ(GetProfileString("windows", "load", "none"), "none");
    EXPECT_EQ(GetProfileString("devices", "device", "none"), "none");
    // Only the two look-ups of windows/device asked, whatever their case; the other key and the
    // other section went straight to their fallbacks.
    EXPECT_EQ(asked, 2);

    // An empty answer counts as no answer.
    answer.clear();
    EXPECT_EQ(Device(), ",,,") << "no default printer: the fallback";

    // A device key in the file wins, and the provider is not even called.
    WorkingDirectory::Write("win.ini", "[windows]\ndevice=Own,text,own.txt\n");
    asked = 0;
    EXPECT_EQ(Device(), "Own,text,own.txt");
    EXPECT_EQ(asked, 0);
}

TEST_F(ProfileTest, WhereTheProfileComesFrom) {
    // All three sources are set together, so the checks below show their order: QUORVIN_WINDIR,
    // then XDG_CONFIG_HOME, then .config under HOME.
    ScopedEnvironment configHome("XDG_CONFIG_HOME", windir + "/config");
    ScopedEnvironment home("HOME", windir + "/person");
    EXPECT_EQ(ProfilePath(), windir + "/win.ini");

    // This hides the fixture's own setting until the test ends, and is destroyed before the
    // fixture's object puts back the original.
    ScopedEnvironment noWindir("QUORVIN_WINDIR", std::nullopt);
    EXPECT_EQ(ProfilePath(), windir + "/config/quorvin/win.ini");
    {
        ScopedEnvironment noConfigHome("XDG_CONFIG_HOME", std::nullopt);
        EXPECT_EQ(ProfilePath(), windir + "/person/.config/quorvin/win.ini");
    }
    {
        // A configuration home that is not an absolute path is passed over, as if unset.
        ScopedEnvironment relativeConfigHome("XDG_CONFIG_HOME", "relative");
        EXPECT_EQ(ProfilePath(), windir + "/person/.config/quorvin/win.ini");
    }
    std::filesystem::create_directories("config/quorvin");
    WorkingDirectory::Write("config/quorvin/win.ini", "[windows]\ndevice=User,text,user.txt\n");
    EXPECT_EQ(Device(), "User,text,user.txt");

    // Called while QUORVIN_WINDIR is unset, so the path becomes empty although the user's file
    // exists.
    UseEmptyProfileUnlessWindirSet();
    EXPECT_EQ(ProfilePath(), "");
    EXPECT_EQ(Device(), ",,,") << "a scripted run does not see the person's own profile";
    {
        // The variable is set only after the call above and still takes effect, so it is looked at
        // when the path is needed, not when the mode was chosen.
        ScopedEnvironment windirAgain("QUORVIN_WINDIR", windir);
        WorkingDirectory::Write("win.ini", "[windows]\ndevice=Script,text,print.txt\n");
        EXPECT_EQ(ProfilePath(), windir + "/win.ini");
        EXPECT_EQ(Device(), "Script,text,print.txt");
    }
    UseSystemProfile();
    EXPECT_EQ(Device(), "User,text,user.txt");
}

}  // namespace

// The file's text before and after one write of the windows/device key.
struct WriteCase {
    const char* what;
    std::optional<std::string> before;  // nullopt: no file yet
    std::string after;
};

void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.what; }

class ProfileWritingTest : public ProfileTest, public ::testing::WithParamInterface<WriteCase> {};

// Only the key's line changes or is added; every other line, comment and section stays as it was.
TEST_P(ProfileWritingTest, SetsTheKeyAndKeepsTheRest) {
    const WriteCase& c = GetParam();
    // Without a text to start from, win.ini must not exist when the write begins.
    if (c.before) WorkingDirectory::Write("win.ini", *c.before);
    ASSERT_TRUE(WriteProfileString("windows", "device", "New,pdf,new.pdf"));
    EXPECT_EQ(WorkingDirectory::Read("win.ini"), c.after);
    EXPECT_EQ(Device(), "New,pdf,new.pdf");
    // No win.ini.new may be left next to the finished file.
    EXPECT_FALSE(std::filesystem::exists("win.ini.new"));
}

// A replaced line is written afresh as "device=", losing its old case and blanks, while the
// section header keeps its spelling. An added line follows the section's last non-blank line,
// ahead of the blank line before [ports]. A last line without a line end gets one before the new
// section is appended.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileWritingTest,
    ::testing::Values(WriteCase{"replaced in place", "; mine\n[Windows]\nload=x\n Device = Old,text,a.txt\nrun=\n",
                                "; mine\n[Windows]\nload=x\ndevice=New,pdf,new.pdf\nrun=\n"},
                      WriteCase{"added to its section", "[windows]\nload=\n;device=commented\n\n[ports]\nLPT1:=\n",
                                "[windows]\nload=\n;device=commented\ndevice=New,pdf,new.pdf\n\n[ports]\nLPT1:=\n"},
                      WriteCase{"a section of its own",
                                "[ports]\nLPT1:=", "[ports]\nLPT1:=\n\n[windows]\ndevice=New,pdf,new.pdf\n"},
                      WriteCase{"no file yet", std::nullopt, "[windows]\ndevice=New,pdf,new.pdf\n"}),
    [](const auto& test) {
        std::string name;
        for (char c : std::string(test.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(ProfileTest, WritingMakesTheConfigurationFolderAndAnEmptyProfileTakesNothing) {
    ScopedEnvironment noWindir("QUORVIN_WINDIR", std::nullopt);
    ScopedEnvironment configHome("XDG_CONFIG_HOME", windir + "/config");
    // Neither config nor config/quorvin exists yet, so the write has to make both.
    ASSERT_TRUE(WriteProfileString("windows", "device", "New,pdf,new.pdf"));
    EXPECT_EQ(WorkingDirectory::Read("config/quorvin/win.ini"), "[windows]\ndevice=New,pdf,new.pdf\n");

    UseEmptyProfileUnlessWindirSet();
    // With an empty path there is nowhere to write: the call reports failure and the user's file
    // keeps its earlier value.
    EXPECT_FALSE(WriteProfileString("windows", "device", "Other,pdf,other.pdf"));
    EXPECT_EQ(WorkingDirectory::Read("config/quorvin/win.ini"), "[windows]\ndevice=New,pdf,new.pdf\n");
}
