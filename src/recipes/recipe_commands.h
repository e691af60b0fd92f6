// The Recipes menu: Open (50) and New (51), each followed by the editor once a recipe is named.
#pragma once

#include "platform/win_types.h"

void HandleRecipeCommand(HWND window, UINT command);
