/*
 * Puts the shared nutrition state back to its starting values, the browsing dialog's saved choices
 * and the add target included, and finally calls NoteFoodFileLength; dialogs that are open are not
 * redrawn.
 */
#include "nutrition/nutrition_reset.h"

#include "nutrition/food_files.h"
#include "nutrition/food_list.h"
#include "nutrition/food_record.h"
#include "nutrition/food_row.h"
#include "nutrition/food_search_dialog.h"
#include "nutrition/food_sort.h"
#include "nutrition/sort_table.h"

void ResetNutrition() {
    gFoodString[0] = '\0';
    gFoodValues.fill(0.0f);
    EmptyFoodList();
    for (SortEntry& entry : gSortTable) {
        entry = SortEntry{};
    }
    gSortCriterion = kSortAlphabetical;
    gSortOrder = kSortLowToHigh;
    gCurrentCategory = 0;
    gSavedSortCriterion = kSortAlphabetical;
    gSavedSortOrder = kSortLowToHigh;
    gSavedCategory = 0;
    gAddFoodTarget = FoodRowTarget{};
    NoteFoodFileLength();
}
