// The User Information dialog: how it shows gUser, its acceptance steps in order, and its buttons.
#include "user/user_dialog.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/report.h"
#include "platform/files.h"
#include "platform/rewrite_faults.h"
#include "support/user_dialog_harness.h"
#include "support/working_directory.h"
#include "user/energy_targets.h"
#include "user/options.h"
#include "user/rdas.h"
#include "user/user_file.h"
#include "user/user_record.h"

namespace {
// Rejected spells out the same caption inside its script text, so the two must be changed
// together.
constexpr const char* kInputError = "Quorvin INPUT ERROR";

// The defaults pass all acceptance steps. A test changes just the field it is about, and a refusal
// can then be traced to that field.
struct Entries {
    std::string name = "Pat";
    std::string age = "30";
    std::string height = "70";
    std::string weight = "150";
    std::string factor = "50";
};

// Nothing is escaped, so the text should hold neither a quote nor a line break, which would cut
// the one-line command short.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Typing replaces what a field shows. An empty entry is typed too, and so clears a field that
// starts out filled, such as the factor with its 50.
std::string TypeEntries(const Entries& entries) {
    return "type 199 " + Quoted(entries.name) + "\ntype 160 " + Quoted(entries.age) + "\ntype 161 " +
           Quoted(entries.height) + "\ntype 162 " + Quoted(entries.weight) + "\ntype 192 " + Quoted(entries.factor) +
           "\n";
}

// Expects the box and then the dialog again, so a refusal that also closed the dialog would fail
// the script.
std::string Rejected(const std::string& message) {
    return "message \"Quorvin INPUT ERROR\" " + Quoted(message) + "\nexpect dialog USERINFORMATION\n";
}

// Passed as the setup step that prepares gUser for the dialog. The age is set after the reset,
// which would otherwise overwrite the mark of a new user.
void NewUser() {
    ResetUser();
    gUser.age = kAgeNewUser;
}

// The directory lives as long as one test, so a user file saved by one is not found by the next.
// The checks that no file exists depend on this.
class UserDialogTest : public testing::Test {
protected:
    PlannerDirectory directory;
};

TEST_F(UserDialogTest, ANewUserOpensWithMaleMediumLightAndFactorFifty) {
    // Beyond the starting values, the script types 45 letters and expects 39 back, the most
    // characters the name field takes.
    UserDialogRun run =
        RunUserInformation("expect caption \"User Information\"\n"
                           "expect text 199 \"\"\nexpect text 160 \"\"\nexpect text 161 \"\"\nexpect text 162 \"\"\n"
                           "expect text 192 \"50\"\n"
                           "expect checked 102\nexpect unchecked 103\nexpect checked 171\nexpect unchecked 170\n"
                           "expect checked 181\nexpect unchecked 180\n"
                           "type 199 \"" +
                               std::string(45, 'n') + "\"\nexpect text 199 \"" + std::string(39, 'n') + "\"\n",
                           NewUser);
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
}

TEST_F(UserDialogTest, AStoredUserShowsTruncatedNumbersAndTheLastButtonForUnknownChoices) {
    UserDialogRun run = RunUserInformation(
        "expect text 199 \"Kim\"\nexpect text 160 \"41\"\nexpect text 161 \"65\"\nexpect text 162 \"120\"\n"
        "expect text 192 \"7\"\n"
        "expect checked 104\nexpect unchecked 102\nexpect checked 172\nexpect checked 183\n",
        [] {
            // The fractions are chosen so that rounding would show: 41.9 must appear as 41 and
            // 120.99 as 120. Frame size -3 and activity 9 match no button, and the last button of
            // their groups, 172 and 183, is checked instead.
            std::strcpy(gUser.name, "Kim");
            gUser.age = 41.9f;
            gUser.height = 65.5f;
            gUser.weight = 120.99f;
            gUser.metabolicFactor = 7;
            gUser.category = CategoryPregnant;
            gUser.frameSize = -3;
            gUser.activity = 9;
        });
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
}

// Cancel after a typed entry or a changed choice asks first; No keeps the dialog with the entries.
TEST_F(UserDialogTest, CancelAfterAChangeAsksAndNoKeepsTheEntries) {
    // One change is typed and the other clicked, and both must lead to the question. Escape and
    // button 2 take the same path. The first question speaks of the new user because the name is
    // still empty; the second uses the name just typed, not the stored one.
    for (const char* change : {"type 160 \"52\"\n", "click 105\n"}) {
        UserDialogRun run = RunUserInformation(
            std::string(change) + "key escape\n"
                                  "message \"Quorvin\" \"Discard the changes to the new user?\" no\n"
                                  "expect dialog USERINFORMATION\ntype 199 \"Lee\"\nclick 2\n"
                                  "message \"Quorvin\" \"Discard the changes to Lee?\" yes\nexpect main\n",
            NewUser);
        EXPECT_EQ(run.exitCode, 0) << change << run.diagnostics;
        // The name Lee was typed but discarded, so nothing of it may remain in gUser.
        EXPECT_STREQ(gUser.name, "");
    }
    // Clicking the button that is already checked is no change, so Cancel closes without a
    // question.
    UserDialogRun unchanged = RunUserInformation("click 102\nclick 2\nexpect main\n", NewUser);
    EXPECT_EQ(unchanged.exitCode, 0) << unchanged.diagnostics;
}

// Buttons of two groups are clicked in turn, and the other groups are checked after each click:
// 105 must leave 171 and 181 alone, and 170 must leave 105 alone.
TEST_F(UserDialogTest, ARadioButtonChecksItselfAndUnchecksOnlyItsGroup) {
    UserDialogRun run = RunUserInformation(
        "click 105\nexpect checked 105\nexpect unchecked 102\nexpect checked 171\nexpect checked 181\n"
        "click 170\nexpect checked 170\nexpect unchecked 171\nexpect checked 105\n",
        NewUser);
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
}

struct AcceptanceCase {
    const char* what;
    Entries entries;
    const char* message;  // nullptr: accepted
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AcceptanceCase. Failures then show the case's description, not its raw bytes.
void PrintTo(const AcceptanceCase& c, std::ostream* out) { *out << c.what; }

class AcceptanceSteps : public UserDialogTest, public testing::WithParamInterface<AcceptanceCase> {};

TEST_P(AcceptanceSteps, RejectWithTheFirstFailingMessageOrAccept) {
    const AcceptanceCase& c = GetParam();
    // Both outcomes share one script up to the click on Done. After it, either the expected box
    // and the open dialog follow, or the main window is back.
    std::string script = TypeEntries(c.entries) + "click 190\n";
    script += c.message ? Rejected(c.message) : "expect main\n";
    UserDialogRun run = RunUserInformation(script, NewUser);
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    if (c.message) {
        // An ASSERT, because the lines below index the first message.
        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_EQ(run.messages[0].caption, kInputError);
        EXPECT_EQ(run.messages[0].style, MB_ICONEXCLAMATION | MB_TASKMODAL);
        // The owner must be a window, but not the main one: that leaves the dialog, to which the
        // user returns after the box.
        EXPECT_NE(run.messages[0].owner, gMainWindow) << "owned by the dialog";
        EXPECT_NE(run.messages[0].owner, HWND());
    } else {
        EXPECT_TRUE(run.messages.empty());
    }
}

// The pointer to member selects the field, and the others keep their acceptable defaults:
// With(&Entries::age, "10") is a valid user except for the age.
Entries With(std::string Entries::*field, std::string value) {
    Entries entries;
    entries.*field = std::move(value);
    return entries;
}

// These texts repeat the program's wording letter for letter, so a change there has to be made
// here as well.
const char* const kAgeRange = "Age must be between 11 and 150 years.";
const char* const kHeightRange = "Height must be between 12 and 99 inches.";
const char* const kWeightRange = "Weight must be between 10 and 999 pounds.";
const char* const kFactorRange = "Your personal metabolic rate factor must be between 1 and 99 (50 is typical).";
const char* const kNameControls = "A user name cannot hold tabs, line breaks or other control characters.";
const char* const kNameTooLong =
    "The user name is too long: 39 letters fit, and an accented letter or a symbol takes the room of 2 to 4.";

std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}
// One letter of two bytes in UTF-8 and, below it, one symbol of four, written as bytes so that the
// result does not depend on the encoding of the source.
const std::string kDiaeresisE = "\xC3\xAB";
const std::string kApple = "\xF0\x9F\x8D\x8E";

// Most limits are tried on both sides, such as age 10 and 11, then 150 and 151. Names are limited
// by bytes, not letters: 19 two-byte letters take 38 and pass, 20 take 40 and fail; nine emoji and
// abc take 39 and pass. Three characters of a number are read, so 1500 counts as 150 and is
// accepted, while -20 is read whole and refused by range.
INSTANTIATE_TEST_SUITE_P(
    UserDialog, AcceptanceSteps,
    testing::Values(
        AcceptanceCase{"name empty", With(&Entries::name, ""), "First type in a user name."},
        AcceptanceCase{"name before age",
                       [] {
                           // With changes one field, so a case with two bad entries builds its
                           // own. Name and age are both empty here, and the message shows which
                           // step comes first.
                           Entries e;
                           e.name = "";
                           e.age = "";
                           return e;
                       }(),
                       "First type in a user name."},
        AcceptanceCase{"name with a tab", With(&Entries::name, "Ann\tLee"), kNameControls},
        AcceptanceCase{"name of 19 two-byte letters", With(&Entries::name, Repeated(kDiaeresisE, 19)), nullptr},
        AcceptanceCase{"name of 20 two-byte letters", With(&Entries::name, Repeated(kDiaeresisE, 20)), kNameTooLong},
        AcceptanceCase{"name of 39 two-byte letters", With(&Entries::name, Repeated(kDiaeresisE, 39)), kNameTooLong},
        AcceptanceCase{"name of 9 emoji", With(&Entries::name, Repeated(kApple, 9) + "abc"), nullptr},
        AcceptanceCase{"name of 10 emoji", With(&Entries::name, Repeated(kApple, 10)), kNameTooLong},
        AcceptanceCase{"age empty", With(&Entries::age, ""), "Type in your Age."},
        AcceptanceCase{"age letters", With(&Entries::age, "abc"), "Type in your Age."},
        AcceptanceCase{"age 10", With(&Entries::age, "10"), kAgeRange},
        AcceptanceCase{"age 11", With(&Entries::age, "11"), nullptr},
        AcceptanceCase{"age 150", With(&Entries::age, "150"), nullptr},
        AcceptanceCase{"age 151", With(&Entries::age, "151"), kAgeRange},
        AcceptanceCase{"age negative", With(&Entries::age, "-20"), kAgeRange},
        AcceptanceCase{"age nan is text", With(&Entries::age, "nan"), "Type in your Age."},
        AcceptanceCase{"age 1500 reads 150", With(&Entries::age, "1500"), nullptr},
        AcceptanceCase{"age before height",
                       [] {
                           // Age and height are both out of range; the age message shows that the
                           // height had not been looked at yet.
                           Entries e;
                           e.age = "5";
                           e.height = "5";
                           return e;
                       }(),
                       kAgeRange},
        AcceptanceCase{"height empty", With(&Entries::height, ""), "Type in your height."},
        AcceptanceCase{"height 11", With(&Entries::height, "11"), kHeightRange},
        AcceptanceCase{"height 12", With(&Entries::height, "12"), nullptr},
        AcceptanceCase{"height 99", With(&Entries::height, "99"), nullptr},
        AcceptanceCase{"height 100", With(&Entries::height, "100"), kHeightRange},
        AcceptanceCase{"weight empty", With(&Entries::weight, ""), "Type in your weight."},
        AcceptanceCase{"weight 9", With(&Entries::weight, "9"), kWeightRange},
        AcceptanceCase{"weight 10", With(&Entries::weight, "10"), nullptr},
        AcceptanceCase{"weight 999", With(&Entries::weight, "999"), nullptr},
        AcceptanceCase{"weight 1000 reads 100", With(&Entries::weight, "1000"), nullptr},
        AcceptanceCase{"factor empty", With(&Entries::factor, ""), kFactorRange},
        AcceptanceCase{"factor 0", With(&Entries::factor, "0"), kFactorRange},
        AcceptanceCase{"factor 1", With(&Entries::factor, "1"), nullptr},
        AcceptanceCase{"factor 99", With(&Entries::factor, "99"), nullptr},
        AcceptanceCase{"factor 100", With(&Entries::factor, "100"), kFactorRange},
        AcceptanceCase{"factor fraction", With(&Entries::factor, "1.9"), nullptr}),
    [](const testing::TestParamInfo<AcceptanceCase>& test) {
        std::string name = test.param.what;
        for (char& c : name) {
            // GoogleTest allows letters, digits and underscores in names, so "age 10" becomes
            // age_10. Two descriptions must still differ after this. The cast is needed because
            // isalnum is undefined for negative characters.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST_F(UserDialogTest, OnlyThreeCharactersOfANumberAreRead) {
    Entries entries;
    entries.weight = "1000";
    entries.factor = "1.9";
    UserDialogRun run = RunUserInformation(TypeEntries(entries) + "click 190\nexpect main\n", NewUser);
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    // Of 1000 the first three characters are read, giving 100. The factor 1.9 fits in three
    // characters and is cut to the whole number 1.
    EXPECT_EQ(gUser.weight, 100.0f);
    EXPECT_EQ(gUser.metabolicFactor, 1);
}

TEST_F(UserDialogTest, EveryValueIsStoredAsItIsReadEvenWhenRejected) {
    Entries entries;
    entries.name = "Lou";
    entries.age = "10";
    UserDialogRun run = RunUserInformation(
        "click 104\nclick 172\nclick 183\n" + TypeEntries(entries) + "click 190\n" + Rejected(kAgeRange), NewUser);
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_STREQ(gUser.name, "Lou");
    EXPECT_EQ(gUser.age, 10.0f);
    EXPECT_EQ(gUser.height, -1.0f) << "the steps stopped at the age";
    EXPECT_EQ(gUser.category, CategoryPregnant);
    EXPECT_EQ(gUser.frameSize, FrameLarge);
    EXPECT_EQ(gUser.activity, ActivityVigorous);
}

TEST_F(UserDialogTest, CancelAfterARejectedAgeDropsTheUser) {
    Entries entries;
    entries.age = "200";
    // The refused 200 is already in gUser when Cancel is clicked, so discarding has to reset the
    // record as well as close the dialog. The asterisk accepts any wording of the question.
    UserDialogRun run = RunUserInformation(TypeEntries(entries) + "click 190\n" + Rejected(kAgeRange) +
                                               "click 2\nmessage \"Quorvin\" * yes\nexpect main\n",
                                           NewUser);
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(gUser.age, -1.0f);
    EXPECT_STREQ(gUser.name, "");
    EXPECT_FALSE(FileExists(kUserFileName));
}

// After a refusal the focus is back in the field the message is about, whatever had it before.
TEST_F(UserDialogTest, ARefusalPutsTheFocusBackInItsField) {
    // Pairs an entry that is refused with the number of the field that must then have the focus.
    // The name appears twice, since being empty and holding a tab are separate refusals.
    const std::pair<Entries, int> cases[] = {
        {With(&Entries::name, ""), 199},    {With(&Entries::name, "A\tB"), 199}, {With(&Entries::age, "200"), 160},
        {With(&Entries::height, "5"), 161}, {With(&Entries::weight, ""), 162},   {With(&Entries::factor, "0"), 192},
    };
    for (const auto& [entries, field] : cases) {
        // The first message is the refusal, its wording left open. The second is the question
        // about discarding the typed entries; it must be answered with yes for the dialog to
        // close.
        UserDialogRun run = RunUserInformation(TypeEntries(entries) + "click 190\nmessage * *\nexpect focus " +
                                                   std::to_string(field) + "\nclick 2\nmessage * * yes\n",
                                               NewUser);
        EXPECT_EQ(run.exitCode, 0) << field << run.diagnostics;
    }
}

class MetabolicCoefficient : public UserDialogTest,
                             public testing::WithParamInterface<std::pair<const char*, float>> {};

TEST_P(MetabolicCoefficient, FollowsTheAcceptedFactor) {
    Entries entries;
    entries.factor = GetParam().first;
    UserDialogRun run = RunUserInformation(TypeEntries(entries) + "click 190\nexpect main\n", [] {
        NewUser();
        // Cleared first, so that a coefficient left by an earlier test cannot pass for the one
        // computed here.
        gMetabolicCoefficient = 0.0f;
    });
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_NEAR(gMetabolicCoefficient, GetParam().second, 1e-7);
}

// The three points lie on a straight line, 0.014 plus 0.00014 for each unit of the factor: 50
// gives 0.014 + 0.007 = 0.021, and 1 and 99 are the ends of the accepted range.
INSTANTIATE_TEST_SUITE_P(UserDialog, MetabolicCoefficient,
                         testing::Values(std::pair{"50", 0.021f}, std::pair{"1", 0.01414f}, std::pair{"99", 0.02786f}));

TEST_F(UserDialogTest, DoneSavesTheUserAndCloses) {
    Entries entries;
    entries.name = "Sam";
    UserDialogRun run = RunUserInformation(TypeEntries(entries) + "click 190\nexpect main\n", NewUser);
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(run.dialogResult, 190);
    // 68 bytes is the length of the file after one user is saved to it.
    EXPECT_EQ(FileLength(kUserFileName), 68);
    // Emptied so that the values checked below can come only from the file.
    gUser = UserRecord{};
    ASSERT_EQ(OpenUser("Sam"), 0);
    EXPECT_EQ(gUser.age, 30.0f);
    EXPECT_EQ(gUser.weight, 150.0f);
}

TEST_F(UserDialogTest, ANameBeyondAsciiIsStoredWholeAndReadBack) {
    Entries entries;
    // 19 letters of two bytes and one x make 39 bytes, the longest name accepted, so a cut or a
    // lost last byte would show.
    entries.name = Repeated(kDiaeresisE, 19) + "x";
    UserDialogRun run = RunUserInformation(TypeEntries(entries) + "click 190\nexpect main\n", NewUser);
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    gUser = UserRecord{};
    ASSERT_EQ(OpenUser(entries.name.c_str()), 0);
    EXPECT_EQ(std::string(gUser.name), entries.name);
}

TEST_F(UserDialogTest, AFailedSaveKeepsTheDialogOpenWithWhatWasTyped) {
    int rewrites = 0;
    SetRewriteFaultHook([&](RewriteStep step) {
        // A rewrite is counted at its Lock step, ahead of Flush. The count is therefore 1 during
        // the first save, which fails at Flush, and 2 during the second, which goes through with
        // the same hook in place.
        if (step == RewriteStep::Lock) ++rewrites;
        errno = ENOSPC;
        return rewrites == 1 && step == RewriteStep::Flush;
    });
    Entries entries;
    entries.name = "Sam";
    // The second click on 190 comes without typing anything again: the entries kept by the dialog
    // have to be enough for the save.
    UserDialogRun run =
        RunUserInformation(TypeEntries(entries) + "click 190\nmessage \"Quorvin ERROR\" *\n"
                                                  "expect dialog USERINFORMATION\nexpect text 199 \"Sam\"\n"
                                                  "expect text 162 \"150\"\nclick 190\nexpect main\n",
                           NewUser);
    // The hook refers to the local counter, so it must be gone before this test returns.
    SetRewriteFaultHook({});
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].text, "Error opening temp file.\nThe disk is full.");
    EXPECT_EQ(run.dialogResult, 190) << "the second Done saved and closed";
    ASSERT_EQ(OpenUser("Sam"), 0);
}

TEST_F(UserDialogTest, RejectedEntriesNeitherSaveNorOpenTheWeightGoals) {
    Entries entries;
    entries.height = "";
    // Buttons 191 and 999 run the same acceptance steps as Done, so the missing height stops both
    // with the same message and the dialog stays open between them.
    UserDialogRun run = RunUserInformation(TypeEntries(entries) + "click 191\n" + Rejected("Type in your height.") +
                                               "click 999\n" + Rejected("Type in your height."),
                                           NewUser);
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_FALSE(FileExists(kUserFileName));
}

TEST_F(UserDialogTest, PrintReportsTheProfileOnThePrinterAndTheDialogStaysOpen) {
    // Names a printer for the run. The variable set next points the program's Windows directory at
    // the current one, where this win.ini lies.
    WorkingDirectory::Write("win.ini", "[windows]\ndevice=Printer,text,out.txt\n");
    setenv("QUORVIN_WINDIR", std::filesystem::current_path().c_str(), 1);
    UserDialogRun run = RunUserInformation(TypeEntries(Entries{}) + "click 999\nexpect dialog USERINFORMATION\n"
                                                                    "dump print\n",
                                           [] {
                                               NewUser();
                                               // The personal system with 2.5 in all slots gives
                                               // the allowance lines known values without a
                                               // national table, such as the 2.5 Cal looked for
                                               // below.
                                               gOptions.rdaSystem = kRdaSystemPersonal;
                                               gRdas.fill(2.5f);
                                           });
    // The environment belongs to the whole process, so the variable is removed before the checks.
    unsetenv("QUORVIN_WINDIR");
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(gReport.lineCount, 50);
    // The "dump print" command puts the printed pages into the run's output, where the page
    // heading, the profile and the allowances are looked for. The output is shown if a check
    // fails.
    EXPECT_NE(run.output.find("--- page 1 ---\nQUORVIN USER NAME: Pat\nAGE: 30 years\n"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("RDA SYSTEM: Personal (user defined) RDAs\n\n        Calories  2.5 Cal\n"),
              std::string::npos)
        << run.output;
    EXPECT_FALSE(FileExists(kUserFileName)) << "printing does not save";
}
}  // namespace
