#include "plans/plan_table.h"

PlanRecord gPlan;
std::int16_t gPlanKind = WeekMealPlan;

void ClearPlan() { gPlan = PlanRecord{}; }
