// The "FoodSearch" dialog: browsing, searching, sorting and printing foods, and one food's
// nutrient report in the main window.
#pragma once

#include "platform/win_types.h"

// The sort and the category list position the dialog opens with, kept between openings.
extern int gSavedSortCriterion;
extern int gSavedSortOrder;
extern int gSavedCategory;

BOOL FOODSEARCHDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Menu command 40: the dialog over the main window, and the report view redrawn after it.
void ViewFoods(HWND window);
