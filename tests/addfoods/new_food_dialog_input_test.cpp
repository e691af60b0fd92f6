// What the own-food dialogs do with what is typed: the weight a food needs, a changed value that
// no longer keeps the file's text, the shortest name, and a delete that fails.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "addfoods/new_food.h"
#include "addfoods/new_food_dialogs.h"
#include "addfoods/new_food_file.h"
#include "platform/files.h"
#include "platform/rewrite_faults.h"
#include "support/user_dialog_harness.h"
#include "support/working_directory.h"

namespace {
// Drives the own-food dialogs with typed scripts and then checks both the exit code of the run and
// the bytes left in newfoods.dbs. Each run gets a setup callback that fills gNewFood, either by
// hand or through Open_NewFood, because the dialogs work on that shared global. Faults come from a
// process-wide hook, so the fixture takes it out and clears the food after each test.
constexpr const char* kFile = "newfoods.dbs";
// A food line holds 37 values after its four text fields: the three spelled out in each constant,
// then these 34 zeros.
const std::string kZeros34 = [] {
    std::string zeros;
    for (int i = 0; i < 34; ++i) zeros += ",0";
    return zeros;
}();
const std::string kOatBar = "99999,USER,OAT BAR,1 BAR,40,380,9.0" + kZeros34 + "\r\n";
const std::string kApple = "99999,USER,APPLE PIE,1 SLICE,120,260,2.5" + kZeros34 + "\r\n";

class NewFoodInputTest : public testing::Test {
protected:
    // The hook and gNewFood outlive a test, so a fault or a name left behind would change the next
    // one.
    ~NewFoodInputTest() override {
        SetRewriteFaultHook(nullptr);
        ClearNewFood();
    }

    // The food has a name before the dialog opens, so a script types only the serving (337), the
    // weight (338) and the values from 300 on.
    static UserDialogRun EditNewFood(const std::string& script) {
        return RunUserDialog("NEW_FOOD", FOODDIALOGPROC, script, [] {
            ClearNewFood();
            std::strcpy(gNewFood.name, "Oat bar");
        });
    }

    PlannerDirectory directory;
};

TEST_F(NewFoodInputTest, AWeightOfZeroOrLessIsRefusedAndNothingIsStored) {
    // Serving and calories are valid in each round, which leaves the weight as the one reason to
    // refuse.
    for (const char* weight : {"0", "-40", "0.0"}) {
        UserDialogRun run =
            EditNewFood(std::string("type 337 \"1 bar\"\ntype 338 \"") + weight +
                        "\"\ntype 300 \"380\"\nclick 420\n"
                        "message \"Quorvin INPUT ERROR\" \"Must enter valid serving SIZE and WEIGHT.\"\n"
                        "expect dialog NEW_FOOD\nclick 2\nexpect main\n");
        EXPECT_EQ(run.exitCode, 0) << weight << ": " << run.diagnostics;
        EXPECT_FALSE(FileExists(kFile)) << weight;
    }
    // No file exists yet, so this save creates it. The typed 0.5 comes out as 0.50, and the
    // protein nobody typed as 0.
    UserDialogRun run = EditNewFood("type 337 \"1 bar\"\ntype 338 \"0.5\"\ntype 300 \"380\"\nclick 420\nexpect main\n");
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(WorkingDirectory::Read(kFile).substr(0, 36), "99999,USER,OAT BAR,1 BAR,0.50,380,0,");
}

TEST_F(NewFoodInputTest, AChangedValueIsStoredAsTypedNotAsTheFileHadIt) {
    WorkingDirectory::Write(kFile, kApple + kOatBar);
    // The field starts with the file's own text, "9.0". ASSERT_EQ in the setup leaves only that
    // lambda when it fails; the script still runs.
    UserDialogRun run =
        RunUserDialog("NEW_FOOD", FOODDIALOGPROC, "expect text 301 \"9.0\"\ntype 301 \"12\"\nclick 420\nexpect main\n",
                      [] { ASSERT_EQ(Open_NewFood("OAT BAR"), 0); });
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    // The line keeps its place after the other food, and only the third value differs: "12"
    // instead of "9.0".
    EXPECT_EQ(WorkingDirectory::Read(kFile), kApple + "99999,USER,OAT BAR,1 BAR,40,380,12" + kZeros34 + "\r\n");
}

TEST_F(NewFoodInputTest, ANameOfOneCharacterIsRefusedAndOfTwoIsTaken) {
    UserDialogRun run = RunUserDialog("NEWNAME_FOOD", FOODNEWNAMEDIALOGPROC,
                                      "type 339 \"A\"\nkey enter\n"
                                      "message \"Quorvin INPUT ERROR\" \"Type in a longer food name, please.\"\n"
                                      "expect text 339 \"\"\ntype 339 \"Ab\"\nkey enter\nexpect main\n",
                                      [] { ClearNewFood(); });
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    // The name stays as typed here; upper case comes only with the line written to the file.
    EXPECT_STREQ(gNewFood.name, "Ab");
}

TEST_F(NewFoodInputTest, AFoodWhoseDeleteFailsStaysInTheListAndTheFile) {
    // The file has OAT BAR first while the list is expected to show APPLE PIE first, so the list
    // does not follow the file's order.
    WorkingDirectory::Write(kFile, kOatBar + kApple);
    // Returning true makes that step fail. A failure at the rename must leave the old file whole.
    SetRewriteFaultHook([](RewriteStep step) { return step == RewriteStep::Rename; });
    UserDialogRun run = RunUserDialog("OPEN_NEWFOOD", FOODOPENDIALOGPROC,
                                      "select 201 \"OAT BAR\"\nclick 203\nmessage \"Quorvin ERROR\" *\n"
                                      "expect list 201 \"APPLE PIE\" \"OAT BAR\"\nclick 2\nexpect main\n",
                                      [] {});
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(WorkingDirectory::Read(kFile), kOatBar + kApple);
    // Once the disk lets it, the same entry goes from both.
    SetRewriteFaultHook(nullptr);
    // A fresh dialog reads the file again, so this also shows that the failed attempt left an
    // entry that can still be deleted.
    run = RunUserDialog("OPEN_NEWFOOD", FOODOPENDIALOGPROC,
                        "select 201 \"OAT BAR\"\nclick 203\nexpect list 201 \"APPLE PIE\"\nclick 2\nexpect main\n",
                        [] {});
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(WorkingDirectory::Read(kFile), kApple);
}
}  // namespace
