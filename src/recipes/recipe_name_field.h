// The name field of RECIPE_NEWNAME and RECIPE_SAVEAS: at most 19 characters, a new name only.
#pragma once

#include "platform/win_types.h"

constexpr int kRecipeNameField = 201;

void LimitRecipeNameField(HWND dialog);
// A name of 2 characters or more that no stored recipe has becomes gRecipe.name; otherwise the
// refusal is shown, the field emptied, and the answer is false.
bool TakeNewRecipeName(HWND dialog);
