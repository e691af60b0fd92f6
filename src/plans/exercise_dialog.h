// EXERCISE_VIEW and EXERCISE_LIST: the exercise list for the current user's weight, in either
// order; EXERCISE_LIST adds the chosen exercises to the plan.
#pragma once

#include "nutrition/food_row.h"
#include "plans/exercise_list.h"
#include "platform/win_types.h"

// Full at 89 rows; an exercise a row already begins with is skipped.
AddAnswer AddExerciseToPlan(const ExerciseEntry& entry);

BOOL EXERCISESEARCHDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
