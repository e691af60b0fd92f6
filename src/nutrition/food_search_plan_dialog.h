// The "FoodSearchPlan" dialog: the foods chosen become rows of the plan or the recipe.
#pragma once

#include "platform/win_types.h"

BOOL FOODSEARCHPLANDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
