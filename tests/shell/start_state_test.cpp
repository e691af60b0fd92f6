// The resets start-up runs: each table comes back to the start state of its subsystem.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "addfoods/new_food.h"
#include "nutrition/food_files.h"
#include "nutrition/food_record.h"
#include "plans/plan_table.h"
#include "recipes/recipe_table.h"
#include "support/working_directory.h"
#include "user/rdas.h"
#include "user/user_record.h"

namespace {
// Checks the reset functions one at a time, without starting the planner. Each reset test plants
// values that differ from the start state in a global table, calls one function and looks at what
// changed and, for the user, what stayed. The tables are shared by the whole process, so a test
// sets what it checks instead of relying on the state another left. The record layout and the
// noted food file length are checked alongside.
TEST(ResetUser, ForgetsTheUserButKeepsFactorFrameActivityAndGoal) {
    std::strcpy(gUser.name, "Someone");
    gUser.age = 40.0f;
    gUser.height = 70.0f;
    gUser.weight = 160.0f;
    gUser.metabolicFactor = 61;
    gUser.frameSize = FrameLarge;
    gUser.category = CategoryFemale;
    gUser.activity = ActivityVigorous;
    gUser.weightGoal = -1.5f;
    gUser.targetIntake = 1800;
    gUser.targetExpenditure = 2200;
    ResetUser();
    EXPECT_STREQ(gUser.name, "");
    EXPECT_EQ(gUser.age, -1.0f);
    EXPECT_EQ(gUser.height, -1.0f);
    EXPECT_EQ(gUser.weight, -1.0f);
    EXPECT_EQ(gUser.category, -1);
    EXPECT_EQ(gUser.targetIntake, -1);
    EXPECT_EQ(gUser.targetExpenditure, -1);
    EXPECT_EQ(gUser.metabolicFactor, 61);
    EXPECT_EQ(gUser.frameSize, FrameLarge);
    EXPECT_EQ(gUser.activity, ActivityVigorous);
    EXPECT_EQ(gUser.weightGoal, -1.5f);
}

TEST(UserRecord, HasTheLayoutOfTheUserFile) {
    // The record mirrors the bytes of the user file, so inserting, widening or reordering a field
    // would shift what is stored. For example, targetExpenditure at 66 takes the last two bytes of
    // the 68.
    EXPECT_EQ(sizeof(UserRecord), 68u);
    EXPECT_EQ(offsetof(UserRecord, age), 40u);
    EXPECT_EQ(offsetof(UserRecord, metabolicFactor), 52u);
    EXPECT_EQ(offsetof(UserRecord, weightGoal), 60u);
    EXPECT_EQ(offsetof(UserRecord, targetExpenditure), 66u);
}

TEST(ClearPlan, EmptiesEveryRow) {
    std::strcpy(gPlan.name, "Week");
    // Only three rows are counted as used, yet the loop fills all kPlanRows. A reset that stopped
    // at rowCount would leave the later rows behind and fail.
    gPlan.rowCount = 3;
    for (int row = 0; row < kPlanRows; ++row) {
        gPlan.unitCalories[row] = 12.5f;
        std::strcpy(gPlan.rowText[row], "Apple [1 medium]");
        for (auto& amount : gPlan.amount[row]) {
            std::strcpy(amount, "2");
        }
    }
    ClearPlan();
    EXPECT_STREQ(gPlan.name, "");
    EXPECT_EQ(gPlan.rowCount, 0);
    for (int row = 0; row < kPlanRows; ++row) {
        EXPECT_EQ(gPlan.unitCalories[row], 0.0f);
        EXPECT_STREQ(gPlan.rowText[row], "");
        for (const auto& amount : gPlan.amount[row]) {
            EXPECT_STREQ(amount, "");
        }
    }
}

TEST(ClearRecipe, EmptiesNameCountsIngredientsAndNotes) {
    std::strcpy(gRecipe.name, "Soup");
    gRecipe.ingredientCount = 2;
    gRecipe.notesLength = 5;
    gRecipe.serves = 4;
    // Slot 39 lies far beyond the ingredient count of 2, so this catches a reset that clears only
    // the counted ingredients.
    std::strcpy(gRecipe.ingredientText[39], "Salt [1 tsp]");
    std::strcpy(gRecipe.units[39], "1");
    std::strcpy(gRecipe.notes, "Stir.");
    ClearRecipe();
    EXPECT_STREQ(gRecipe.name, "");
    EXPECT_EQ(gRecipe.ingredientCount, 0);
    EXPECT_EQ(gRecipe.notesLength, 0);
    EXPECT_EQ(gRecipe.serves, 0);
    EXPECT_STREQ(gRecipe.ingredientText[39], "");
    EXPECT_STREQ(gRecipe.units[39], "");
    EXPECT_STREQ(gRecipe.notes, "");
}

TEST(ClearNewFood, ZeroesTheValuesAndEmptiesTheTexts) {
    gFoodValues.fill(kNoNewFoodOpen);
    std::strcpy(gNewFood.name, "MY BREAD");
    std::strcpy(gNewFood.servingSize, "1 SLICE");
    ClearNewFood();
    for (float value : gFoodValues) {
        EXPECT_EQ(value, 0.0f);
    }
    EXPECT_STREQ(gNewFood.name, "");
    EXPECT_STREQ(gNewFood.servingSize, "");
}

TEST(ClearRdas, ZeroesAll37) {
    gRdas.fill(5.0f);
    ClearRdas();
    for (float value : gRdas) {
        EXPECT_EQ(value, 0.0f);
    }
}

TEST(NoteFoodFileLength, NotesTheLengthOrMinusOne) {
    // The new directory is empty, which makes the first call see no food file and note -1. The
    // second call must measure again and replace that with 1234.
    WorkingDirectory directory;
    NoteFoodFileLength();
    EXPECT_EQ(gFoodFileLength, -1);
    WorkingDirectory::Write(kFoodFileName, std::string(1234, 'x'));
    NoteFoodFileLength();
    EXPECT_EQ(gFoodFileLength, 1234);
}
}  // namespace
