// The calories of a plan, as the editors show them and the weight analysis reads them.
#pragma once

// Over rows below rowCount and days first to last (day plans: their one day): unit calories times
// servings, in a single-precision sum truncated toward zero.
int SumMealCalories(int firstDay, int lastDay);
// Minutes times the exercise's rate times the user's weight in kilograms.
int SumExerciseCalories(int firstDay, int lastDay);
// The calories burnt at rest in a day, truncated, as the exercise totals add them.
int RestingCaloriesPerDay();
