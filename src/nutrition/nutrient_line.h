// One line of a nutrient report: the amount in a serving, its share of the allowance and of the
// serving's calories.
#pragma once

#include "nutrition/food_record.h"

// Reads the field at `position` (and moves past it), stores the serving's amount of nutrient
// `index` in gFoodValues and appends its line to gReport. An allowance of -1 or 0 means none.
void NutrientLine(int index, float gramWeight, float servingCalories, const char* longName, const char* unit,
                  float allowance, FoodFieldWalk& position);
