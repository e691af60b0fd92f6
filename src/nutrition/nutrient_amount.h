// A nutrient's amount and its share of the allowance as every report shows them, in the text
// and on the chart alike.
#pragma once

#include <cstddef>

// Two decimals below 10, one below 100, none from there on. Answers the figure's length.
int FormatNutrientAmount(char* text, std::size_t size, float amount);
// The amount a reader sees: the shown figure read back. Percentages are of it, so that they
// agree with the figure printed beside them.
double ShownNutrientAmount(float amount);

// The energy of a gram of nutrient `index`, for its share of the calories.
double CaloriesPerGram(int index);
// Carbohydrates and the fats have allowances that are shares of the calories.
bool AllowanceIsCalorieShare(int index);
// `amount` as a percentage of `allowance`; for a calorie-share allowance, the share of
// `calories` the amount gives, when there are calories.
double PercentageOfAllowance(int index, double amount, double calories, double allowance);
