// The RDAS dialog, run on its own under the automation driver, and its resource.
#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <string>

#include "drivers/automation/automation_driver.h"
#include "platform/program.h"
#include "platform/resource_checks.h"
#include "platform/rewrite_faults.h"
#include "platform/windows.h"
#include "rda_fixture.h"
#include "resources/quorvin_resources.h"
#include "user/personal_rda_record.h"
#include "user/rda_systems.h"

namespace {
// Stands in for the planner's own main function, so that RunProgram opens just this dialog, with
// no owner window.
int RdasDialogMain(HINSTANCE instance, HINSTANCE, const std::string&, int) {
    return DialogBox(instance, "RDAS", HWND(), RDASDIALOGPROC);
}

// The fixture's user is Alice, so the dialog looks for her record in the personal table file. A
// test writes that file, runs one script, and then compares gRdas and the bytes on disk.
class RdasDialogTest : public RdaTest {
protected:
    // Answers the driver's exit status; 0 when the whole script ran and the dialog closed.
    int Run(const std::string& scriptText) {
        ParsedScript script = ParseScript(scriptText, "rdas.script");
        // A mistake in the script itself is reported apart from a failure of the dialog.
        EXPECT_TRUE(script.error.empty()) << script.error;
        // A test may call Run several times in one process, so windowing state from the run before
        // is cleared first.
        ResetWindowing();
        std::ostringstream out, diagnostics;
        AutomationDriver automation(std::move(script), out, diagnostics);
        RunProgram(automation, QuorvinResources(), RdasDialogMain);
        int status = automation.finish();
        EXPECT_EQ(status, 0) << diagnostics.str();
        return status;
    }

    // Alice's table: 7 in the gram-weight slot, the values below, 0 elsewhere.
    static NutrientValues AliceTable() {
        // Slot n appears in field 299 + n, so slot 1 is field 300 and slot 36 is field 335; slot 0
        // has no field. The values are picked to fall on either side of the points where the
        // number of decimals changes.
        NutrientValues values{};
        values[0] = 7.0f;
        values[1] = 0.5f;
        values[2] = 12.5f;
        values[3] = 150.0f;
        values[5] = 9.999f;
        values[6] = 99.99f;
        values[7] = -1.0f;
        values[36] = 2400.0f;
        return values;
    }
    // Bob's record comes first, so the dialog has to search past it, and a save has to leave it in
    // place.
    static void WriteAlice() {
        WorkingDirectory::Write(kPersonalRdaFileName, PersonalRdaBytes("Bob", CountingValues(1.0f)) +
                                                          PersonalRdaBytes("Alice", AliceTable()));
    }
};

// Two decimals are shown below 10, one below 100 and none from there on. The choice is made before
// rounding, so 9.999 shows as "10.00" and 99.99 as "100.0". A zero shows as an empty field, while
// -1 stays visible.
TEST_F(RdasDialogTest, ShowsTheUsersTableWithTheDecimalsItsSizeCalls) {
    WriteAlice();
    Run("expect dialog RDAS\n"
        "expect caption \"Personal RDAS [Alice]\"\n"
        "expect text 300 \"0.50\"\n"
        "expect text 301 \"12.5\"\n"
        "expect text 302 \"150\"\n"
        "expect text 303 \"\"\n"
        "expect text 304 \"10.00\"\n"
        "expect text 305 \"100.0\"\n"
        "expect text 306 \"-1.00\"\n"
        "expect text 335 \"2400\"\n"
        "expect text 334 \"\"\n"
        "click 2\n");
    // The rounded texts were never read back: slot 5 still holds 9.999, not 10.
    EXPECT_EQ(gRdas, AliceTable());
}

TEST_F(RdasDialogTest, AUserWithoutATableIsToldAndStartsFromTheDefaultSystem) {
    WorkingDirectory::Write(kRdaTableFileName, MadeUpTable());
    gOptions.defaultRdaSystem = RdaPersonal;
    Run("message \"NO PERSONAL RDAS SELECTED YET\" \"Defaulting Personal RDAS to N.A.S. RDAS\"\n"
        "expect dialog RDAS\n"
        "expect text 300 \"4405\"\n"
        "expect text 301 \"4401\"\n"
        "click 2\n");
    EXPECT_FLOAT_EQ(gRdas[1], MadeUpValue(44, 5));
    EXPECT_EQ(WorkingDirectory::Read(kPersonalRdaFileName), "") << "Cancel saves nothing";
}

// Done reads all the fields, including those nobody touched, so an untouched 9.999 is saved as the
// 10 that was shown for it.
TEST_F(RdasDialogTest, DoneReadsEachFieldWholeAndSaves) {
    WriteAlice();
    Run("type 300 \"1234\"\n"
        "type 301 \"\"\n"
        "type 302 \"abc\"\n"
        "type 303 \"7.255\"\n"
        "type 306 \"-1\"\n"
        "type 335 \"9999\"\n"
        "click 420\n");
    NutrientValues expected = AliceTable();
    expected[1] = 1234.0f;
    expected[2] = 0.0f;    // empty
    expected[3] = 0.0f;    // not a number
    expected[4] = 7.255f;  // five characters, kept whole
    expected[5] = 10.0f;   // shown "10.00"
    expected[6] = 100.0f;  // shown "100.0"
    expected[7] = -1.0f;   // no allowance
    expected[36] = 9999.0f;
    EXPECT_EQ(gRdas, expected) << "index 0 keeps the loaded value";
    EXPECT_EQ(WorkingDirectory::Read(kPersonalRdaFileName),
              PersonalRdaBytes("Bob", CountingValues(1.0f)) + PersonalRdaBytes("Alice", expected));
}

// A number the field cannot show back as typed, or a negative allowance, is refused before any is
// stored, never cut to its first characters; -1 and 0 mean no allowance.
TEST_F(RdasDialogTest, DoneRefusesAllowancesOutOfRangeAndKeepsTheTable) {
    for (const char* typed : {"12000", "99999", "1e30", "-5", "-0.5", "1e4", "-1e3", "10000.5"}) {
        // The file is written afresh for each entry, so one that was wrongly saved could not
        // affect the next.
        WriteAlice();
        const std::string before = WorkingDirectory::Read(kPersonalRdaFileName);
        // Field 306 is given -1 as well. It must pass, so the focus has to land on field 320, the
        // one with the bad entry.
        Run("type 306 \"-1\"\ntype 320 \"" + std::string(typed) +
            "\"\nclick 420\n"
            "message \"Quorvin INPUT ERROR\" \"Allowances must be between 0 and 9999 (empty, 0 or -1 for none).\"\n"
            "expect dialog RDAS\nexpect focus 320\nexpect text 320 \"" +
            typed + "\"\nclick 2\n");
        EXPECT_EQ(gRdas, AliceTable()) << typed;
        EXPECT_EQ(WorkingDirectory::Read(kPersonalRdaFileName), before) << typed;
    }
}

TEST_F(RdasDialogTest, AFailedSaveKeepsTheDialogAndTheLoadedTable) {
    WriteAlice();
    const std::string before = WorkingDirectory::Read(kPersonalRdaFileName);
    // The hook makes the rewrite fail at the flush, after the new records have been copied, with a
    // full disk as the cause.
    SetRewriteFaultHook([](RewriteStep step) {
        errno = ENOSPC;
        return step == RewriteStep::Flush;
    });
    Run("type 300 \"2000\"\ntype 306 \"0\"\nclick 420\nmessage \"Quorvin ERROR\" *\nexpect dialog RDAS\nexpect text "
        "300 \"2000\"\n"
        "click 2\n");
    // The hook is global and would make the saves of later tests fail too.
    SetRewriteFaultHook({});
    // The fields still show what was typed, but the table in use takes the new values only once
    // they are on disk.
    EXPECT_EQ(gRdas, AliceTable());
    EXPECT_EQ(WorkingDirectory::Read(kPersonalRdaFileName), before);
}

TEST_F(RdasDialogTest, CancelKeepsTheLoadedTableAndSavesNothing) {
    WriteAlice();
    const std::string before = WorkingDirectory::Read(kPersonalRdaFileName);
    Run("type 300 \"999\"\nclick 2\n");
    EXPECT_EQ(gRdas, AliceTable());
    EXPECT_EQ(WorkingDirectory::Read(kPersonalRdaFileName), before);
}

// When the dialog is missing, the failure is recorded and an empty template returned, so callers
// can go on without testing for null. It is static because a reference to it leaves the function.
const DialogTemplate& RdasTemplate() {
    if (const DialogTemplate* dialog = QuorvinResources().findDialog("RDAS")) return *dialog;
    ADD_FAILURE() << "no RDAS dialog";
    static DialogTemplate none;
    return none;
}

TEST(RdasResource, LabelsEachFieldWithItsNutrientAndUnitBesideIt) {
    const DialogTemplate& dialog = RdasTemplate();
    ExpectLabelBeside(dialog, "Calories (Kcal)", 300);
    ExpectLabelBeside(dialog, "Protein (gm)", 301);
    ExpectLabelBeside(dialog, "Carbohydrates (%cal)", 302);
    ExpectLabelBeside(dialog, "Total Fat (%cal)", 303);
    ExpectLabelBeside(dialog, "Total Sat Fat (%cal)", 304);
    ExpectLabelBeside(dialog, "MonoSat Fat (%cal)", 305);
    ExpectLabelBeside(dialog, "PolySat Fat (%cal)", 306);
    ExpectLabelBeside(dialog, "Vitamin B12 (mcg)", 312);
    ExpectLabelBeside(dialog, "Sodium (mg)", 335);
}

// Tab follows the order of the items in the template, so collecting the tab stops in that order
// gives the path a user takes: the 36 fields, then Done, then Cancel.
TEST(RdasResource, TabsThroughTheFieldsInNutrientOrderThenDoneAndCancel) {
    std::vector<int> stops;
    for (const DialogItemTemplate& item : RdasTemplate().items) {
        if (item.style & WS_TABSTOP) stops.push_back(item.id);
    }
    std::vector<int> expected;
    for (int id = 300; id <= 335; ++id) expected.push_back(id);
    expected.push_back(420);
    expected.push_back(2);
    EXPECT_EQ(stops, expected);
    const DialogItemTemplate* done = FindItem(RdasTemplate(), 420);
    const DialogItemTemplate* cancel = FindItem(RdasTemplate(), 2);
    // Both pointers are read next, so the test must stop here if either is null.
    ASSERT_TRUE(done && cancel);
    EXPECT_EQ(done->text, "Done");
    EXPECT_EQ(cancel->text, "Cancel");
}

TEST(RdasResource, EveryFieldIsAnEditWithALabel) {
    const DialogTemplate& dialog = RdasTemplate();
    for (int id = 300; id <= 335; ++id) {
        const DialogItemTemplate* field = FindItem(dialog, id);
        ASSERT_NE(field, nullptr) << id;
        EXPECT_EQ(field->kind, ControlKind::Edit) << id;
        bool labelled = false;
        // A label counts if it ends at or before the field's left edge, less than 10 units away,
        // and overlaps it vertically. A label at x 10 and 60 wide ends at 70: it serves a field at
        // 75, but not one at 80.
        for (const DialogItemTemplate& item : dialog.items) {
            labelled |= item.kind == ControlKind::Static && item.x + item.cx <= field->x &&
                        item.y < field->y + field->cy && field->y < item.y + item.cy &&
                        field->x - (item.x + item.cx) < 10;
        }
        EXPECT_TRUE(labelled) << id;
    }
}
}  // namespace
