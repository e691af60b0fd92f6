// The "Food_Sort" dialog: the criterion and order of the food list's sort.
#pragma once

#include "platform/win_types.h"

BOOL FOODSORTDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
