// The food subsystem's start state: no food, no list, the search dialogs' defaults, the food
// file's length noted.
#pragma once

void ResetNutrition();
