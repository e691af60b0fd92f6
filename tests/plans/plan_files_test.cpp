// The plan files: named week plans saved in place or appended, found by exact name, deleted and
// opened with the current user's rates; the day plans alone in their files; damaged files and
// failed rewrites.
#include "plans/plan_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "plan_fixture.h"
#include "plans/exercise_list.h"
#include "platform/files.h"
#include "platform/rewrite_faults.h"
#include "support/session_test.h"
#include "support/user_dialog_harness.h"
#include "user/user_record.h"

namespace {
using Names = std::vector<std::string>;

// The tests compare whole files byte for byte with records built in memory, so a stray change
// anywhere in a record shows up, not just one in the fields a test names.
class PlanFilesTest : public SessionTest {
protected:
    // Clears the global fault hook even when an assertion ends a test early, so that an injected
    // failure cannot spill over into the next test.
    ~PlanFilesTest() override { SetRewriteFaultHook(nullptr); }
};

const PlanRecord kBreakfast = MakePlan("Breakfast", {{"Apple [1 medium]", 80.0f, {"1", "2"}}});
// The amounts are listed from day 0 on; the empty first string leaves day 0 blank and puts the "1"
// on day 1.
const PlanRecord kLunch = MakePlan("Lunch", {{"Beer light [12 fl oz]", 102.66f, {"", "1"}}});

TEST_F(PlanFilesTest, SavingIntoAMissingFileCreatesItWithTheOneRecordItsNameSanitised) {
    // The comma becomes a slash and the square brackets become round ones. SavePlan changes the
    // name in gPlan itself, so the expected bytes are taken from gPlan after the save.
    gPlan = MakePlan("Mon,Tue [a]", {{"Apple [1 medium]", 80.0f, {"2"}}});
    ASSERT_EQ(SavePlan(), 0);
    EXPECT_STREQ(gPlan.name, "Mon/Tue (a)");
    EXPECT_EQ(WorkingDirectory::Read(kMealPlanFileName), RecordBytes(gPlan));
}

TEST_F(PlanFilesTest, SavingAStoredNameReplacesItInPlaceAndANewNameIsAppended) {
    // "Dinner" and its terminator take bytes 0 to 6, so the junk starts at byte 7, where reading
    // the name as a string does not reach it. Copying the record field by field would lose it.
    PlanRecord dinner = MakePlan("Dinner");
    std::memcpy(dinner.name + 7, "junk", 4);  // bytes after the terminator travel as they are
    WorkingDirectory::Write(kMealPlanFileName, PlanFile({kBreakfast, kLunch, dinner}));
    gPlan = MakePlan("Lunch", {{"Water [1 cup]", 0.0f, {"8"}}});
    // Keeps a copy from before the save. The name has nothing to replace, so the stored record
    // must equal it exactly, in the middle position of the old Lunch.
    const PlanRecord newLunch = gPlan;
    ASSERT_EQ(SavePlan(), 0);
    EXPECT_EQ(WorkingDirectory::Read(kMealPlanFileName), PlanFile({kBreakfast, newLunch, dinner}));

    // Names are compared with regard to case, so "lunch" is a new plan and goes to the end beside
    // "Lunch".
    gPlan = MakePlan("lunch");
    ASSERT_EQ(SavePlan(), 0);
    EXPECT_EQ(StoredPlanNames(kMealPlanFileName), (Names{"Breakfast", "Lunch", "Dinner", "lunch"}));
}

TEST_F(PlanFilesTest, EachKindHasItsFile) {
    struct Case {
        PlanKind kind;
        const char* week;
        const char* day;
    };
    // Each function tests for its one meal kind and gives the exercise file for all others, so
    // asking for the week file with a day kind, or the reverse, yields an exercise file name.
    // Callers must therefore use the function that suits the kind.
    for (const Case& c : {Case{WeekMealPlan, kMealPlanFileName, kDayExerciseFileName},
                          Case{WeekExercisePlan, kExercisePlanFileName, kDayExerciseFileName},
                          Case{DayMealPlan, kExercisePlanFileName, kDayMealFileName},
                          Case{DayExercisePlan, kExercisePlanFileName, kDayExerciseFileName}}) {
        gPlanKind = c.kind;
        EXPECT_STREQ(WeekPlanFileName(), c.week) << c.kind;
        EXPECT_STREQ(DayPlanFileName(), c.day) << c.kind;
    }
}

TEST_F(PlanFilesTest, ANameIsFreeUnlessAWholeRecordHasItExactly) {
    EXPECT_EQ(PlanNameIsFree("Breakfast"), 1) << "no file";
    // The file ends in the first 100 bytes of a third record. A name counts as taken only when its
    // record is complete, so "Cut short" remains free.
    std::string bytes = PlanFile({kBreakfast, kLunch});
    bytes += RecordBytes(MakePlan("Cut short")).substr(0, 100);
    WorkingDirectory::Write(kMealPlanFileName, bytes);
    EXPECT_EQ(PlanNameIsFree("Breakfast"), 0);
    EXPECT_EQ(PlanNameIsFree("Lunch"), 0);
    EXPECT_EQ(PlanNameIsFree("lunch"), 1);
    // A stored name that merely begins with the text asked for is no match.
    EXPECT_EQ(PlanNameIsFree("Lunc"), 1);
    EXPECT_EQ(PlanNameIsFree("Cut short"), 1);
    gPlanKind = WeekExercisePlan;
    EXPECT_EQ(PlanNameIsFree("Lunch"), 1) << "the exercise plans are another file";
}

TEST_F(PlanFilesTest, OpeningFindsTheRecordByItsExactName) {
    WorkingDirectory::Write(kMealPlanFileName, PlanFile({kBreakfast, kLunch}));
    ASSERT_EQ(OpenPlan("Breakfast"), 0);
    EXPECT_EQ(RecordBytes(gPlan), RecordBytes(kBreakfast));
    // A failed search must not leave the plan opened before in gPlan, where the caller could take
    // it for the one asked for; the empty name marks that nothing is open.
    EXPECT_NE(OpenPlan("BREAKFAST"), 0);
    EXPECT_STREQ(gPlan.name, "");
}

TEST_F(PlanFilesTest, ADamagedFileStillOpensItsGoodRecordsAndKeepsThemOnSave) {
    // A record of 0xff bytes has no terminator in its name, so the search has to stay within the
    // record while comparing and still go on to the next one.
    PlanRecordBytes garbage;
    garbage.fill(0xff);
    std::string bytes(garbage.begin(), garbage.end());
    bytes += PlanFile({kLunch});
    bytes += std::string(1000, 'x');  // a part-record at the end
    WorkingDirectory::Write(kMealPlanFileName, bytes);
    ASSERT_EQ(OpenPlan("Lunch"), 0);
    EXPECT_EQ(RecordBytes(gPlan), RecordBytes(kLunch));

    // Saving moves records as raw bytes, without repairing or dropping what cannot be read, so the
    // garbage record keeps its place at the front.
    gPlan = kBreakfast;
    ASSERT_EQ(SavePlan(), 0);
    const std::string saved = WorkingDirectory::Read(kMealPlanFileName);
    EXPECT_EQ(saved,
              std::string(garbage.begin(), garbage.end()) + PlanFile({kLunch, kBreakfast}) + std::string(1000, 'x'))
        << "the new plan goes after the last whole record, the part-record stays after it";
}

TEST_F(PlanFilesTest, AnOpenedExercisePlanShowsTheRatesForTheCurrentWeight) {
    // One name is the beginning of the other, so a row finds its rate only if the whole name in
    // front of the bracket is compared.
    std::strcpy(gExerciseList[0].name, "Walking");
    gExerciseList[0].rate = 0.06f;
    std::strcpy(gExerciseList[1].name, "Walking fast");
    gExerciseList[1].rate = 0.09f;
    gPlanKind = WeekExercisePlan;
    WorkingDirectory::Write(kExercisePlanFileName,
                            PlanFile({MakePlan("Walks", {{"Walking  [4.09 cal/min]", 0.0f, {"30"}},
                                                         {"Walking fast  [6.14 cal/min]", 0.0f, {}},
                                                         {"Gone from the list  [1.00 cal/min]", 0.0f, {}}})}));
    // The rates in the row texts are worked out anew on opening, from the weight set at that time:
    // 0.06 * 200 / 2.2 = 5.45 and 0.09 * 200 / 2.2 = 8.18. The figures in the file, 4.09 and 6.14,
    // are ignored. An exercise that is no longer in the list keeps its row with a rate of 0.00.
    gUser.weight = 200.0f;
    ASSERT_EQ(OpenPlan("Walks"), 0);
    EXPECT_STREQ(gPlan.rowText[0], "Walking  [5.45 cal/min]");
    EXPECT_STREQ(gPlan.rowText[1], "Walking fast  [8.18 cal/min]");
    EXPECT_STREQ(gPlan.rowText[2], "Gone from the list  [0.00 cal/min]");
    EXPECT_STREQ(gPlan.amount[0][0], "30");
}

TEST_F(PlanFilesTest, DeletingRemovesOnlyThatRecordAndTheLastLeavesAnEmptyFile) {
    // The record removed is the first one, so the one after it has to move up to the start of the
    // file.
    WorkingDirectory::Write(kMealPlanFileName, PlanFile({kBreakfast, kLunch}));
    ASSERT_EQ(DeletePlan("Breakfast"), 0);
    EXPECT_EQ(WorkingDirectory::Read(kMealPlanFileName), PlanFile({kLunch}));
    ASSERT_EQ(DeletePlan("Lunch"), 0);
    EXPECT_EQ(WorkingDirectory::Read(kMealPlanFileName), "");
}

TEST_F(PlanFilesTest, ADayPlanLoadsWholeOrAsAnEmptyPlan) {
    gPlanKind = DayMealPlan;
    // gPlan is filled beforehand so that the check below proves that a failed load clears it, and
    // does not just find it empty.
    gPlan = kBreakfast;
    EXPECT_NE(LoadDayPlan(), 0) << "no file";
    EXPECT_EQ(RecordBytes(gPlan), RecordBytes(PlanRecord{}));

    // These 6141 bytes fall short of a whole record. The part that was read must not stay in
    // gPlan, so the result is the same empty plan as without a file.
    WorkingDirectory::Write(kDayMealFileName, RecordBytes(kBreakfast).substr(0, 6141));
    gPlan = kBreakfast;
    EXPECT_NE(LoadDayPlan(), 0) << "short";
    EXPECT_EQ(RecordBytes(gPlan), RecordBytes(PlanRecord{}));

    // Bytes beyond the first record are no reason to refuse the file; only that record is read.
    WorkingDirectory::Write(kDayMealFileName, RecordBytes(kLunch) + "more");
    ASSERT_EQ(LoadDayPlan(), 0);
    EXPECT_EQ(RecordBytes(gPlan), RecordBytes(kLunch));
}

TEST_F(PlanFilesTest, ADayPlanIsSavedAloneUnderItsKindsName) {
    // The file starts with two records, which shows that saving a day plan replaces the whole
    // file, while a week plan is stored among the others.
    WorkingDirectory::Write(kDayExerciseFileName, PlanFile({kLunch, kLunch}));
    gPlanKind = DayExercisePlan;
    gPlan = MakePlan("", {{"Walking  [4.20 cal/min]", 0.0f, {"30"}}});
    ASSERT_EQ(SaveDayPlan(), 0);
    EXPECT_STREQ(gPlan.name, "1 DAY EXERCISE PLAN");
    EXPECT_EQ(WorkingDirectory::Read(kDayExerciseFileName), RecordBytes(gPlan));

    // The same gPlan is saved again under the other kind, so the name set by the first save must
    // be overwritten, not kept.
    gPlanKind = DayMealPlan;
    ASSERT_EQ(SaveDayPlan(), 0);
    EXPECT_EQ(StoredPlanNames(kDayMealFileName), (Names{"1 DAY MEAL PLAN"}));
}

// Failures are shown in their message box, and the file stays as it was.
class PlanFileFailures : public PlanFilesTest {
protected:
    // Runs `action` and answers the one message it shows.
    std::string ShownBy(const std::function<void()>& action) {
        // Messages from earlier actions are dropped first, so the count covers this action alone.
        // No message, or more than one, returns a text that matches no expected message and so
        // fails the comparison.
        driver.messageBoxes.clear();
        action();
        return driver.messageBoxes.size() == 1 ? driver.messageBoxes[0] : "not one message";
    }
    static void FailAt(RewriteStep failing) {
        // The step is captured by value because the hook is called long after this function has
        // returned. Each call replaces the hook set before, so a loop fails one step at a time.
        SetRewriteFaultHook([failing](RewriteStep step) { return step == failing; });
    }
};

TEST_F(PlanFileFailures, WeekPlanRewritesThatCannotFinishSaySoAndLeaveTheFile) {
    const std::string original = PlanFile({kBreakfast, kLunch});
    WorkingDirectory::Write(kMealPlanFileName, original);
    // Whichever step fails, the user sees the same message and the file keeps its old bytes,
    // because the new content only takes the file's place once the rewrite is complete.
    for (RewriteStep step : {RewriteStep::OpenScratch, RewriteStep::Copy, RewriteStep::Rename}) {
        FailAt(step);
        // "Lunch" is stored already, so the save tries to replace a record; a save that went
        // through would change the file.
        gPlan = MakePlan("Lunch");
        EXPECT_EQ(ShownBy([] { SavePlan(); }), "Quorvin ERROR: Error opening temp file.\nThe system refused the save.");
        EXPECT_EQ(ShownBy([] { DeletePlan("Lunch"); }),
                  "Quorvin ERROR: Error opening temp file.\nThe system refused the save.");
        EXPECT_EQ(WorkingDirectory::Read(kMealPlanFileName), original) << static_cast<int>(step);
    }
}

TEST_F(PlanFileFailures, WithoutAPlanFileOpeningAndDeletingSaySo) {
    // Nothing can be opened or deleted without a file, and each attempt says so once. Neither may
    // create the file on the way.
    EXPECT_EQ(ShownBy([] { OpenPlan("Lunch"); }), "Quorvin ERROR: PLAN file not found");
    EXPECT_EQ(ShownBy([] { DeletePlan("Lunch"); }), "Quorvin ERROR: PLAN file not found");
    EXPECT_FALSE(FileExists(kMealPlanFileName));
}

TEST_F(PlanFileFailures, ADayPlanSaveCutShortLeavesTheOldDayPlanWhole) {
    const std::string original = RecordBytes(kLunch);
    WorkingDirectory::Write(kDayMealFileName, original);
    struct Case {
        RewriteStep step;
        const char* message;
    };
    // The day save tells the steps apart: failing to open the scratch file reads as a missing plan
    // file, while failing to copy or flush asks the user to check the disk.
    for (const Case& c :
         {Case{RewriteStep::OpenScratch, "PLAN file not found\nThe system refused the save."},
          Case{RewriteStep::Copy, "Error in saving plan. Check disk.\nThe system refused the save."},
          Case{RewriteStep::Flush, "Error in saving plan. Check disk.\nThe system refused the save."}}) {
        FailAt(c.step);
        gPlanKind = DayMealPlan;
        // The plan to be saved differs from the stored one, so an overwritten or half-written file
        // cannot pass for the original.
        gPlan = kBreakfast;
        EXPECT_EQ(ShownBy([] { SaveDayPlan(); }), std::string("Quorvin ERROR: ") + c.message);
        EXPECT_EQ(WorkingDirectory::Read(kDayMealFileName), original) << c.message;
    }
}
}  // namespace
