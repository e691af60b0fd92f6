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
