// The one table all four kinds of plan are edited in; also the record of every plan file.
#pragma once

#include <cstdint>

enum PlanKind : std::int16_t {
    WeekMealPlan = 0,
    WeekExercisePlan = 1,
    DayMealPlan = 3,
    DayExercisePlan = 4,
};

constexpr int kPlanNameSize = 20;
constexpr int kPlanRows = 90;
constexpr int kPlanRowsFilled = 89;
constexpr int kPlanRowTextSize = 36;
constexpr int kPlanDays = 7;
constexpr int kPlanAmountSize = 4;
constexpr int kPlanVisibleLines = 7;  // the editors show rows 0 to 6 when they open

struct PlanRecord {
    char name[kPlanNameSize];
    std::int16_t rowCount;
    float unitCalories[kPlanRows];
    char rowText[kPlanRows][kPlanRowTextSize];
    char amount[kPlanRows][kPlanDays][kPlanAmountSize];  // Sunday first; day plans use day 0
};

extern PlanRecord gPlan;
extern std::int16_t gPlanKind;

void ClearPlan();
// Empty text, empty amounts and no calories in one row.
void BlankPlanRow(PlanRecord& plan, int row);

inline bool IsMealPlan(int kind) { return kind == WeekMealPlan || kind == DayMealPlan; }
inline bool IsDayPlan(int kind) { return kind == DayMealPlan || kind == DayExercisePlan; }

// The number in an amount text, as every total reads it: its leading number, and 0 for a text
// without one, for a negative number, which is no food eaten and no minute spent, or for one past
// what three digits hold (999).
float PlanAmount(int row, int day);
