// The additional food being edited; its values live in gFoodValues.
#pragma once

#include "common/nutrient_table.h"

constexpr int kNewFoodNameSize = 25;
constexpr int kNewFoodServingSize = 15;
// A value text of at most 5 characters: 37 of them always fit in one food line.
constexpr int kStoredValueSize = 6;
// gFoodValues[0] holds this while no additional food is open.
constexpr float kNoNewFoodOpen = -1.0f;

struct NewFood {
    char name[kNewFoodNameSize];
    char servingSize[kNewFoodServingSize];
    // Each value as the file holds it, or empty: a value saved unchanged keeps its very text.
    char storedValue[kNutrientCount][kStoredValueSize];
};

extern NewFood gNewFood;

// Zeroes gFoodValues and empties the name, the serving size and the stored value texts.
void ClearNewFood();
