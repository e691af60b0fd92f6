/*
 * Puts the shared plan state back to its start values, then refills the exercise list.
 */
#include "plans/plans_reset.h"
#include "plans/plan_files.h"

#include "plans/exercise_list.h"
#include "plans/plan_table.h"

void ResetPlans() {
    gPlanKind = WeekMealPlan;
    ClearPlan();
    gOpenedPlan.clear();
    EmptyExerciseList();
    LoadExerciseList(kExerciseOrderAlphabetical);
}
