// What a weight analysis adds up from the plans in gPlan: each day's intake and expenditure (the
// graph's totals) and their sums over the period.
#pragma once

enum class WeightPeriod { Day, Week };

struct WeightSums {
    float intake = 0.0f;
    float expenditure = 0.0f;
};

// The days of the period: Sunday to Saturday for the week, index 0 for the day.
int DaysOf(WeightPeriod period);

// All seven days back to nothing.
void ClearDayTotals();
// The meal plan in gPlan: each row's calories a serving times its servings of the day.
void AddPlannedIntake(WeightPeriod period, WeightSums& sums);
// The exercise plan in gPlan, each row at its exercise's rate for the user's weight, and a day's
// resting calories on every day of the period.
void AddPlannedExpenditure(WeightPeriod period, WeightSums& sums);
