// The report of the plan in gPlan, as printed from the plan editors and shown by the meal plan
// analysis: rows with their amounts and calories, the total and, for a meal plan, its nutrients.
#pragma once

// Rewrites gReport from its first line for gPlanKind. For a meal plan it ends with the nutrient
// breakdown of PlanToFoodString, which leaves the nutrient amounts in gFoodValues.
void PlanToBuffer();

// Folds the meal plan into one pseudo food record in gFoodString whose one serving is the plan
// (the day's total, or a week's daily average), and answers NutrientsToBuffer (headingFlag).
int PlanToFoodString(int headingFlag);
