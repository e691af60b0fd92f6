// What a person types for a name or a serving size is stored whole or refused in words: a text
// longer than its record keeps (accented letters take two bytes) or holding a control character
// is never cut or stored as typed, and the dialog stays open with the text as typed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "addfoods/new_food.h"
#include "addfoods/new_food_dialogs.h"
#include "plans/plan_name_dialogs.h"
#include "platform/files.h"
#include "recipes/recipe_dialogs.h"
#include "recipes/recipe_name_field.h"
#include "support/user_dialog_harness.h"
#include "support/working_directory.h"

namespace {
// Types names and serving sizes into their dialogs and checks that each is either stored whole or
// refused with a message, the text still in its field. Lengths are tried on both sides of the
// limit with two-byte letters, because the limit counts bytes and not letters. The name tests run
// once for each of three dialogs; the serving size tests use the new food dialog and also look at
// the food file.
std::string Repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// One letter but two bytes in UTF-8, so n of them take 2n bytes of a record.
const std::string kEAcute = "\xc3\xa9";

struct NameCase {
    const char* resource;
    DialogProcedure procedure;
    int field;
    // The word also serves as the test's name, so it must be unique among the cases.
    const char* kind;  // "plan": what the messages call a "plan name"
};

class NameDialogTest : public testing::TestWithParam<NameCase> {
protected:
    PlannerDirectory directory;
};

// 10 accented letters need 20 bytes of the 19 a name keeps; 9 of them fit.
TEST_P(NameDialogTest, ATooLongNameIsRefusedInWordsAndKeptAsTypedWhileAShorterOneIsTaken) {
    const NameCase& c = GetParam();
    const std::string field = std::to_string(c.field);
    // The same dialog gets both names in turn. The refused one must still be in the field after
    // the message; the nine letters, 18 bytes, then replace it and Enter closes the dialog.
    const std::string script = "type " + field + " \"" + Repeated(kEAcute, 10) +
                               "\"\nkey enter\nmessage \"Quorvin INPUT ERROR\" \"The " + c.kind +
                               " name is too long: 19 letters fit, and an accented letter or a symbol takes the room "
                               "of 2 to 4.\"\nexpect dialog " +
                               c.resource + "\nexpect text " + field + " \"" + Repeated(kEAcute, 10) + "\"\ntype " +
                               field + " \"" + Repeated(kEAcute, 9) + "\"\nkey enter\nexpect main\n";
    UserDialogRun run = RunUserDialog(c.resource, c.procedure, script, [] {});
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
}

TEST_P(NameDialogTest, ANameWithATabIsRefusedAndKeptAsTyped) {
    const NameCase& c = GetParam();
    const std::string field = std::to_string(c.field);
    // A tab is refused for what it is and not for length: the name is 7 bytes, well within 19, and
    // the same name with a blank is taken.
    const std::string script = "type " + field + " \"Oat\tbar\"\nkey enter\nmessage \"Quorvin INPUT ERROR\" \"A " +
                               c.kind + " name cannot hold tabs, line breaks or other control characters.\"\n" +
                               "expect dialog " + c.resource + "\nexpect text " + field + " \"Oat\tbar\"\n" + "type " +
                               field + " \"Oat bar\"\nkey enter\nexpect main\n";
    UserDialogRun run = RunUserDialog(c.resource, c.procedure, script, [] {});
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
}

INSTANTIATE_TEST_SUITE_P(Names, NameDialogTest,
                         testing::Values(NameCase{"PLAN_NEWNAME", PLANNEWNAMEDIALOGPROC, 700, "plan"},
                                         NameCase{"NEWNAME_FOOD", FOODNEWNAMEDIALOGPROC, 339, "food"},
                                         NameCase{"RECIPE_NEWNAME", RECIPENEWNAMEDIALOGPROC, kRecipeNameField,
                                                  "recipe"}),
                         [](const auto& test) { return std::string(test.param.kind); });

class ServingSizeTest : public testing::Test {
protected:
    // The new food is a global record, so it is cleared lest a later test start with this one's
    // name or values.
    ~ServingSizeTest() override { ClearNewFood(); }
    PlannerDirectory directory;
};

// The label is only for the failure trace, because some typed texts hold bytes that do not print.
struct ServingCase {
    const char* label;
    std::string typed;
    const char* message;
};

// Nothing is stored while the serving size is refused; the field keeps what was typed.
TEST_F(ServingSizeTest, WithAControlCharacterOrTooLongIsRefusedAndNothingStored) {
    // Some literals are split because a hex escape takes every hex digit after it: "\x1bbar" would
    // read "ba" as part of the escape. A lone c3 starts a two-byte letter that never ends, and c0
    // af is a slash in a longer form than UTF-8 allows. Seven accented letters and a blank make 15
    // bytes, one over the limit of 14.
    const ServingCase cases[] = {
        {"escape",
         "1\x1b"
         "bar",
         "A serving size cannot hold tabs, line breaks or other control characters."},
        {"delete", "1 bar\x7f", "A serving size cannot hold tabs, line breaks or other control characters."},
        {"half a character", "1 bar\xc3", "The serving size holds a broken character; type it again, please."},
        {"overlong slash",
         "1\xc0\xaf"
         "2 cup",
         "The serving size holds a broken character; type it again, please."},
        {"seven accented letters and a blank", Repeated(kEAcute, 7) + " ",
         "The serving size is too long: 14 letters fit, and an accented letter or a symbol takes the room of 2 to "
         "4."},
    };
    for (const ServingCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The weight in field 338 is valid, which leaves the serving size as the reason for the
        // refusal. Button 2 then leaves the dialog without saving.
        const std::string script =
            "type 337 \"" + c.typed + "\"\ntype 338 \"40\"\nclick 420\nmessage \"Quorvin INPUT ERROR\" \"" + c.message +
            "\"\nexpect dialog NEW_FOOD\nexpect text 337 \"" + c.typed + "\"\nclick 2\nexpect main\n";
        UserDialogRun run = RunUserDialog("NEW_FOOD", FOODDIALOGPROC, script, [] {
            // Clearing comes first, as it would otherwise wipe the name the food is to be saved
            // under.
            ClearNewFood();
            std::strcpy(gNewFood.name, "Oat bar");
        });
        EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
        EXPECT_FALSE(FileExists("newfoods.dbs"));
    }
}

TEST_F(ServingSizeTest, OfSevenAccentedLettersIsStoredWhole) {
    // Seven letters take exactly the 14 bytes that fit, the longest text that must be taken.
    const std::string script = "type 337 \"" + Repeated(kEAcute, 7) + "\"\ntype 338 \"40\"\nclick 420\nexpect main\n";
    UserDialogRun run = RunUserDialog("NEW_FOOD", FOODDIALOGPROC, script, [] {
        ClearNewFood();
        std::strcpy(gNewFood.name, "Oat bar");
    });
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    // The commas on both sides are part of the search, so a serving size that was cut short would
    // not match. The name is stored in capitals.
    EXPECT_NE(WorkingDirectory::Read("newfoods.dbs").find(",OAT BAR," + Repeated(kEAcute, 7) + ",40,"),
              std::string::npos);
}
}  // namespace
