// The additional food being edited; its values live in gFoodValues.
#pragma once

constexpr int kNewFoodNameSize = 25;
constexpr int kNewFoodServingSize = 15;
// gFoodValues[0] holds this while no additional food is open.
constexpr float kNoNewFoodOpen = -1.0f;

struct NewFood {
    char name[kNewFoodNameSize];
    char servingSize[kNewFoodServingSize];
};

extern NewFood gNewFood;

// Zeroes gFoodValues and empties the name and serving size.
void ClearNewFood();
