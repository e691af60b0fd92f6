// The dialogs of a person's own foods: naming a new one, choosing a stored one, editing one.
#pragma once

#include "platform/win_types.h"

// "NEWNAME_FOOD": the name of a new food, refused when short or taken.
BOOL FOODNEWNAMEDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// "OPEN_NEWFOOD": the stored foods to open or delete.
BOOL FOODOPENDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// "NEW_FOOD": the serving, its weight and the 36 values per 100 grams; Save stores the food.
BOOL FOODDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
