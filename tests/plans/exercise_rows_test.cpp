// The exercise list as the user sees it and the rows it adds to a plan.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "plan_fixture.h"
#include "plans/exercise_dialog.h"
#include "plans/exercise_list.h"
#include "support/session_test.h"
#include "user/user_record.h"

namespace {
// Checks the text of an exercise in the list and in a plan row, and how AddExerciseToPlan()
// changes gPlan. Both texts show calories per minute, and the list line takes them from the
// entry's rate and gUser.weight. Adding compares the name with the rows already there before it
// appends, and answers Full once no row is left.
class ExerciseRows : public SessionTest {
protected:
    // At this weight a rate is multiplied by 70, so 0.06 shows as 4.20.
    ExerciseRows() { gUser.weight = 154.0f; }
    static ExerciseEntry Entry(const char* name, float rate) {
        ExerciseEntry entry{};
        std::strcpy(entry.name, name);
        entry.rate = rate;
        return entry;
    }
};

TEST_F(ExerciseRows, AListLineShowsCaloriesPerMinuteForTheUsersWeight) {
    struct Case {
        float rate;
        const char* shown;
    };
    // From 10 on one decimal is left: 0.17629 * 70 = 12.34 shows as 12.3. A negative rate, as a
    // line without a comma gives, shows as zero.
    for (const Case& c : {Case{0.06f, "Walking             4.20"}, Case{0.17629f, "Walking             12.3"},
                          Case{0.00005f, "Walking             0.00"}, Case{-0.01f, "Walking             0.00"}}) {
        EXPECT_EQ(ExerciseListLine(Entry("Walking", c.rate)), c.shown) << c.rate;
    }
    EXPECT_EQ(ExerciseListLine(ExerciseEntry{}), std::string(20, ' ') + "0.00");
}

// Name, two blanks and "[12.35 cal/min" come to 19 + 2 + 14 = 35 characters, so the closing
// bracket is lost.
TEST_F(ExerciseRows, ARowTextIsTheNameAndTheRateCutTo35Characters) {
    EXPECT_EQ(ExerciseRowText("Walking", 4.2f), "Walking  [4.20 cal/min]");
    EXPECT_EQ(ExerciseRowText("Basketball game fas", 12.345f), "Basketball game fas  [12.35 cal/min");
}

// The comparison covers only the length of the new name, so "Walking" counts as present because of
// "Walking fast". The answer is still Done, and only rowCount tells that nothing was added.
TEST_F(ExerciseRows, AnExerciseARowBeginsWithIsNotAddedAgain) {
    gPlan = MakePlan("E", {{"Walking fast  [6.30 cal/min]", 0.0f, {"10"}}});
    EXPECT_EQ(AddExerciseToPlan(Entry("Walking", 0.06f)), AddAnswer::Done);
    EXPECT_EQ(gPlan.rowCount, 1);
    EXPECT_EQ(AddExerciseToPlan(Entry("Swimming", 0.09f)), AddAnswer::Done);
    ASSERT_EQ(gPlan.rowCount, 2);
    EXPECT_STREQ(gPlan.rowText[1], "Swimming  [6.30 cal/min]");
    EXPECT_EQ(gPlan.unitCalories[1], 0.0f);
    EXPECT_STREQ(gPlan.amount[1][0], "");
}

TEST_F(ExerciseRows, APlanOf89RowsIsFull) {
    for (int row = 0; row < kPlanRowsFilled - 1; ++row) {
        // The blank after the number keeps any name from being the beginning of another, as "Sport
        // 1" is of "Sport 10".
        ASSERT_EQ(AddExerciseToPlan(Entry(("Sport " + std::to_string(row) + " ").c_str(), 0.05f)), AddAnswer::Done);
    }
    EXPECT_EQ(AddExerciseToPlan(Entry("Rowing", 0.07f)), AddAnswer::Done);
    EXPECT_EQ(gPlan.rowCount, kPlanRowsFilled);
    EXPECT_EQ(AddExerciseToPlan(Entry("Skiing", 0.07f)), AddAnswer::Full);
    EXPECT_EQ(gPlan.rowCount, kPlanRowsFilled);
}
}  // namespace
