// The recommended daily allowances in use.
#pragma once

#include "common/nutrient_table.h"

// Index 0 carries no allowance; 3 to 7 are percentages of calories.
extern NutrientValues gRdas;

void ClearRdas();
