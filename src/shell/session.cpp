#include "shell/session.h"

#include "addfoods/new_food.h"
#include "nutrition/food_files.h"
#include "nutrition/food_list.h"
#include "nutrition/food_record.h"
#include "nutrition/nutrient_table.h"
#include "plans/exercise_list.h"
#include "plans/plan_table.h"
#include "recipes/recipe_table.h"
#include "shell/report.h"
#include "shell/report_view_state.h"
#include "shell/title_picture.h"
#include "user/energy_targets.h"
#include "user/options.h"
#include "user/rdas.h"
#include "user/user_record.h"

namespace {
// What a freshly loaded program holds before start-up runs; a second run in the same process
// must not see the tables of the first.
void RestoreInitialValues() {
    ResetReportViewState();
    gTitlePictureShown = false;
    gUser = UserRecord{};
    gFoodString[0] = '\0';
    EmptyFoodList();
    gPlanKind = WeekMealPlan;
    gMetabolicCoefficient = kTypicalMetabolicCoefficient;
    for (ExerciseEntry& entry : gExerciseList) {
        entry = ExerciseEntry{};
    }
}
}  // namespace

void InitSession() {
    RestoreInitialValues();
    gReport.lineCount = 0;
    BuildNutrientTable();
    ClearRdas();
    ClearNewFood();
    ResetUser();
    ClearPlan();
    ClearRecipe();
    LoadExerciseList(kExerciseOrderAlphabetical);
    NoteFoodFileLength();
    LoadOptions();
}
