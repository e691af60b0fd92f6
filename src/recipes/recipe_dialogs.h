// The recipe editor and its small dialogs.
#pragma once

#include "platform/win_types.h"

// RECIPE: the ingredients with their units, the people served, the notes.
BOOL RECIPEDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// RECIPE_NEWNAME: the name and people of a new recipe.
BOOL RECIPENEWNAMEDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// RECIPE_OPEN: the stored recipes to open or delete.
BOOL RECIPEOPENDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// RECIPE_SAVEAS: a new name for the recipe.
BOOL RECIPESAVEASDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// DELETE_RECIPEROW: the ingredients to remove.
BOOL RECIPEDELETEROWDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
