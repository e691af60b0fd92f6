// Two instances in one folder: a save that would replace what the other stored under the same
// name since this one opened or named it asks first, for plans, recipes and a person's own foods.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "addfoods/new_food.h"
#include "addfoods/new_food_dialogs.h"
#include "addfoods/new_food_file.h"
#include "common/dialogs.h"
#include "common/status.h"
#include "nutrition/food_files.h"
#include "nutrition/food_record.h"
#include "plans/plan_files.h"
#include "plans/plan_fixture.h"
#include "plans/plan_name_dialogs.h"
#include "platform/rewrite_faults.h"
#include "platform/windows.h"
#include "recipes/recipe_dialogs.h"
#include "recipes/recipe_file.h"
#include "recipes/recipe_fixture.h"
#include "recipes/recipe_record.h"
#include "support/session_test.h"
#include "support/user_dialog_harness.h"
#include "support/working_directory.h"

namespace {
// Answers the questions with `answers` in turn, then with `answer`, and keeps what was asked.
class AnsweringDriver : public FakeDriver {
public:
    // The answer for questions once the queue below is empty; with an empty queue it answers them
    // all.
    int answer = IDNO;
    // Used up from the front, one for each question, so a test can say Yes first and No to the
    // next.
    std::deque<int> answers;
    // The base class is called for its record of the message, which the tests read from
    // messageBoxes; its own answer is dropped. A box without both Yes and No is simply answered OK
    // and takes nothing from the queue.
    int messageBox(HWND owner, std::string_view text, std::string_view caption, UINT style) override {
        FakeDriver::messageBox(owner, text, caption, style);
        if ((style & MB_YESNO) != MB_YESNO) return IDOK;
        if (answers.empty()) return answer;
        const int next = answers.front();
        answers.pop_front();
        return next;
    }
};

// One kind of stored entry, reduced to the steps both tests need, so that plans, recipes and foods
// go through the same checks. The steps work on global records and on the file in the current
// folder.
struct Kind {
    const char* label;
    const char* fileName;
    // This window opens the stored `name` (true) or names it anew (false).
    std::function<void(const std::string& name, bool stored)> begin;
    // What this window then types.
    std::function<void(const std::string& name)> edit;
    // The other window's version of `name` written straight into the file.
    std::function<std::string(const std::string& name)> othersFile;
    // Gives 0 when the entry was stored and another value when it was not, as after a No.
    std::function<int()> save;
};

// The fixed 100 and the calories are the first two nutrient values, so the zeros start at index 2
// and bring the line to kNutrientCount values.
std::string OwnFood(const std::string& name, int calories) {
    std::string line = "99999,USER," + name + ",1 CUP,100," + std::to_string(calories);
    for (int i = 2; i < kNutrientCount; ++i) line += ",0";
    return line + "\r\n";
}

std::vector<Kind> Kinds() {
    return {
        {"plans", kMealPlanFileName,
         [](const std::string& name, bool stored) {
             // Set for both ways to begin, since the plan kind is global and could be left over
             // from another test.
             gPlanKind = WeekMealPlan;
             if (stored) {
                 // The file is written before it is opened, so this window has seen exactly this
                 // version and any later one counts as a change.
                 WorkingDirectory::Write(kMealPlanFileName, PlanFile({MakePlan(name)}));
                 ASSERT_EQ(OpenPlan(name), 0);
             } else {
                 gPlan = MakePlan(name);
                 NotePlanNamed(name);
             }
         },
         [](const std::string& name) {
             gPlan = MakePlan(name, {{"Apple [1 medium]", 80.0f, {"1"}}});
         },
         [](const std::string& name) {
             return PlanFile({MakePlan(name, {{"Pear [1]", 60.0f, {"2"}}})});
         },
         [] { return SavePlan(); }},
        {"recipes", kRecipeFileName,
         [](const std::string& name, bool stored) {
             if (stored) {
                 MakeRecipe(name.c_str(), 2, {});
                 WorkingDirectory::Write(kRecipeFileName, EncodeRecipe());
                 ASSERT_EQ(OpenRecipe(name), 0);
             } else {
                 // Only the name is noted; the recipe itself is filled in by the edit step.
                 NoteRecipeNamed(name);
             }
         },
         [](const std::string& name) { MakeRecipe(name.c_str(), 4, {}); },
         [](const std::string& name) {
             // This builds the other window's recipe in the same global record this window edits.
             // The edit step must therefore run after it, or this window would save the other's 9
             // people in place of its own 4.
             MakeRecipe(name.c_str(), 9, {});
             return EncodeRecipe();
         },
         [] { return SaveRecipe(); }},
        {"own foods", kNewFoodFileName,
         [](const std::string& name, bool stored) {
             if (stored) {
                 WorkingDirectory::Write(kNewFoodFileName, OwnFood(name, 1));
                 ASSERT_EQ(Open_NewFood(name), 0);
             } else {
                 // Clears first, then fills in the name and serving size, which clearing would
                 // wipe.
                 ClearNewFood();
                 CopyInto(gNewFood.name, name);
                 CopyInto(gNewFood.servingSize, "1 CUP");
                 NoteNewFoodNamed(name);
             }
         },
         [](const std::string&) {
             // Gives this window's food 5 calories, unlike the 1 it may have opened and the 7 the
             // other window stores, so the file shows whose version is in it.
             gNewFood.storedValue[1][0] = '\0';
             gFoodValues[1] = 5.0f;
         },
         [](const std::string& name) { return OwnFood(name, 7); }, [] { return SaveNewFood(); }},
    };
}

class TwoWindows : public SessionTestWithParam<Kind> {
protected:
    // From here on the questions go to the driver that answers from the test's own settings.
    TwoWindows() { SetDriver(&answering); }
    // The hook refers to local variables of the test, so it must not outlive it, even when a
    // failed ASSERT leaves the body early.
    ~TwoWindows() override { SetRewriteFaultHook(nullptr); }
    AnsweringDriver answering;
};

TEST_P(TwoWindows, ASaveOverWhatTheOtherStoredSinceAsksAndNoKeepsTheOthers) {
    const Kind& kind = GetParam();
    struct Case {
        bool stored;
        const char* question;
    };
    // The wording depends on how this window came by the name: opened from the file, or newly
    // named while the file held no such entry.
    for (const Case& c : {Case{true, "TEA was changed by another window since you opened it. Replace it?"},
                          Case{false, "TEA was created by another window since you named it. Replace it?"}}) {
        for (int answer : {IDNO, IDYES}) {
            // An entry left by the previous round would already exist when the name is chosen, and
            // so would not be new since then.
            std::remove(kind.fileName);
            kind.begin("TEA", c.stored);
            const std::string others = kind.othersFile("TEA");
            // Written after the begin step and before the save: this is the change the save has to
            // notice.
            WorkingDirectory::Write(kind.fileName, others);
            // Comes after the other's file was made, because for recipes both use the same global
            // record.
            kind.edit("TEA");
            answering.messageBoxes.clear();
            answering.answer = answer;
            const int saved = kind.save();
            ASSERT_EQ(answering.messageBoxes.size(), 1u) << kind.label;
            EXPECT_EQ(answering.messageBoxes[0], std::string("Quorvin: ") + c.question) << kind.label;
            // Both checks tie the result to the answer: Yes stores and changes the file, No
            // reports failure and leaves the other's bytes untouched.
            EXPECT_EQ(saved == 0, answer == IDYES) << kind.label;
            EXPECT_EQ(WorkingDirectory::Read(kind.fileName) == others, answer == IDNO) << kind.label;
            if (answer == IDYES) {
                answering.messageBoxes.clear();
                // After a Yes the file holds this window's own version, so saving once more must
                // not ask.
                EXPECT_EQ(kind.save(), 0) << kind.label;
                EXPECT_TRUE(answering.messageBoxes.empty()) << "its own save is no other window's, " << kind.label;
            }
        }
    }
}

// The other window's save lands after this one last looked at the file, just before its rewrite
// takes the lock: it is asked about all the same, and No keeps the other's file byte for byte. A
// second landing after Yes (here the other window deleting the entry) is asked about again.
TEST_P(TwoWindows, ASaveLandingJustBeforeTheRewriteIsAskedAbout) {
    const Kind& kind = GetParam();
    struct Case {
        std::deque<int> answers;
        int landings;
        bool mine;  // this window's save stored; otherwise what the other window left
    };
    // There is one answer for each landing. The last answer decides: after a final Yes this
    // window's record is stored, after a final No the file stays as the other window left it.
    const Case cases[] = {
        {{IDNO}, 1, false},
        {{IDYES}, 1, true},
        {{IDYES, IDNO}, 2, false},
        {{IDYES, IDYES}, 2, true},
    };
    for (bool stored : {true, false}) {
        const std::string question = stored ? "TEA was changed by another window since you opened it. Replace it?"
                                            : "TEA was created by another window since you named it. Replace it?";
        std::remove(kind.fileName);
        kind.begin("TEA", stored);
        kind.edit("TEA");
        // A save with nobody interfering gives the bytes expected later, whenever this window
        // wins.
        ASSERT_EQ(kind.save(), 0) << kind.label;
        const std::string mine = WorkingDirectory::Read(kind.fileName);
        const std::string others = kind.othersFile("TEA");
        // If the two versions were equal, the file could not show which window's save it holds.
        ASSERT_NE(mine, others) << kind.label;

        for (const Case& c : cases) {
            std::remove(kind.fileName);
            // Begins anew for each case, so that what this window remembers of the file does not
            // come from the case before.
            kind.begin("TEA", stored);
            kind.edit("TEA");
            int locks = 0;
            // Plays the other window at the moment the rewrite takes its lock. The first lock
            // finds the other's entry in the file; the second, reached after a Yes, finds the file
            // gone if the case has two landings. With two landings and two Yes answers, the third
            // lock finds no new change and the save goes through. Returning false lets each step
            // go on.
            SetRewriteFaultHook([&](RewriteStep step) {
                if (step != RewriteStep::Lock) return false;
                if (locks == 0) WorkingDirectory::Write(kind.fileName, others);
                if (locks == 1 && c.landings == 2) std::remove(kind.fileName);
                ++locks;
                return false;
            });
            answering.messageBoxes.clear();
            answering.answers = c.answers;
            const int saved = kind.save();
            // Taken out before the checks, since it refers to variables of this round.
            SetRewriteFaultHook(nullptr);
            // As many questions as answers: one for each landing and none besides, with the same
            // wording even when the second landing is a deletion.
            EXPECT_EQ(answering.messageBoxes,
                      std::vector<std::string>(c.answers.size(), std::string("Quorvin: ") + question))
                << kind.label << ", " << c.landings << " landings";
            EXPECT_EQ(saved == 0, c.mine) << kind.label;
            // A single landing leaves the other's file; two leave none, because the second one
            // removed it.
            const std::string left = c.landings == 1 ? others : "";
            EXPECT_EQ(std::filesystem::exists(kind.fileName), c.mine || c.landings == 1) << kind.label;
            // Compared whole, not shown: a plan file is thousands of bytes.
            EXPECT_TRUE(WorkingDirectory::Read(kind.fileName) == (c.mine ? mine : left))
                << kind.label << (c.mine ? ": this window's record stored" : ": what the other window left kept");
        }
    }
}

// Test names cannot hold blanks, so "own foods" becomes "own_foods".
INSTANTIATE_TEST_SUITE_P(Kinds, TwoWindows, ::testing::ValuesIn(Kinds()), [](const auto& test) {
    std::string name = test.param.label;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

// An entry another window deleted after the list was filled: choosing it says so, and it leaves
// the list while the dialog stays open. The other window's delete is made while this one's own
// Delete fails, which leaves the entry listed.
struct OpenList {
    const char* resource;
    DialogProcedure procedure;
    int list;
    int openButton;
    int deleteButton;
    const char* fileName;
    // Gives the bytes of a file with an entry for each name, in the order given.
    std::function<std::string(const std::vector<std::string>& names)> file;
};

// The two numbers after the list's are its open and delete buttons. Each entry's last part builds
// a whole file by joining single records; recipes are encoded one by one, as each takes the place
// of the last in the global record.
std::vector<OpenList> OpenLists() {
    return {
        {"OPEN_PLAN", PLANOPENDIALOGPROC, 701, 702, 703, kMealPlanFileName,
         [](const std::vector<std::string>& names) {
             std::string bytes;
             for (const std::string& name : names) bytes += PlanFile({MakePlan(name)});
             return bytes;
         }},
        {"RECIPE_OPEN", RECIPEOPENDIALOGPROC, 301, 302, 303, kRecipeFileName,
         [](const std::vector<std::string>& names) {
             std::string bytes;
             for (const std::string& name : names) {
                 MakeRecipe(name.c_str(), 2, {});
                 bytes += EncodeRecipe();
             }
             return bytes;
         }},
        {"OPEN_NEWFOOD", FOODOPENDIALOGPROC, 201, 202, 203, kNewFoodFileName,
         [](const std::vector<std::string>& names) {
             std::string bytes;
             for (const std::string& name : names) bytes += OwnFood(name, 1);
             return bytes;
         }},
    };
}

class VanishedEntry : public testing::TestWithParam<OpenList> {
protected:
    // The hook stays in place through the whole dialog run and is taken out only here.
    ~VanishedEntry() override { SetRewriteFaultHook(nullptr); }
    PlannerDirectory directory;
};

TEST_P(VanishedEntry, SaysItNoLongerExistsAndLeavesTheList) {
    const OpenList& kind = GetParam();
    const std::string id = std::to_string(kind.list);
    // The delete comes first and must fail with both names still listed; only then can the script
    // choose BOB, who is no longer in the file. Opening BOB gives the message, the list shrinks to
    // ANN and the dialog is still there to be closed with button 2.
    const std::string script = "select " + id + " \"BOB\"\nclick " + std::to_string(kind.deleteButton) +
                               "\nmessage \"Quorvin ERROR\" *\nexpect list " + id + " \"ANN\" \"BOB\"\nselect " + id +
                               " \"BOB\"\nclick " + std::to_string(kind.openButton) +
                               "\nmessage \"Quorvin ERROR\" \"BOB no longer exists; another window deleted it.\"\n"
                               "expect dialog " +
                               kind.resource + "\nexpect list " + id + " \"ANN\"\nclick 2\nexpect main\n";
    UserDialogRun run = RunUserDialog(kind.resource, kind.procedure, script, [&] {
        // Matters only to the plan dialog; the other two kinds run with it unchanged.
        gPlanKind = WeekMealPlan;
        WorkingDirectory::Write(kind.fileName, kind.file({"ANN", "BOB"}));
        // When this window's delete is about to rename its new file into place, the file is
        // replaced by one with only ANN and the step is made to fail by returning true. BOB is
        // then gone from the disk but still in the list.
        SetRewriteFaultHook([&](RewriteStep step) {
            if (step != RewriteStep::Rename) return false;
            WorkingDirectory::Write(kind.fileName, kind.file({"ANN"}));  // the other window's delete
            return true;
        });
    });
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
}

// The resource names hold only letters and underscores, so they serve as test names unchanged.
INSTANTIATE_TEST_SUITE_P(Lists, VanishedEntry, ::testing::ValuesIn(OpenLists()),
                         [](const auto& test) { return std::string(test.param.resource); });
}  // namespace
