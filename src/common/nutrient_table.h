// The 37 numbers that describe every food: their names, units and graph labels.
#pragma once

#include <array>

constexpr int kNutrientCount = 37;

struct NutrientEntry {
    char longName[30];  // right-aligned in exactly 16 characters
    char unit[6];
    char abbreviation[5];
};

// One value per nutrient, in table order: index 0 a weight in grams, 1 to 36 amounts.
using NutrientValues = std::array<float, kNutrientCount>;

extern NutrientEntry NutrientTable[kNutrientCount];

void BuildNutrientTable();
