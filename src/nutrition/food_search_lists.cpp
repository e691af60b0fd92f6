/*
 * Fills the category and food list boxes, words the current sort as a label or a printed heading,
 * and prints the foods on view. The food functions take gFoodList and gSortCriterion as they stand
 * when called, so a search or sort has to be finished first. Printing borrows gReport, and
 * whatever that held is lost.
 */
#include "nutrition/food_search_lists.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "common/error_box.h"
#include "common/nutrient_table.h"
#include "common/printing.h"
#include "common/report.h"
#include "nutrition/category_list.h"
#include "nutrition/category_names.h"
#include "nutrition/food_list.h"
#include "nutrition/food_sort.h"
#include "nutrition/sort_table.h"
#include "platform/windows.h"

namespace {

void ShowFillError(std::string_view text) { ShowError(text); }

bool Added(LRESULT result) { return result != LB_ERR && result != LB_ERRSPACE; }

// Starting at index 1 leaves the first character as stored and lets an empty entry pass through:
// "BEEF, RAW" becomes "Beef, raw". The unsigned char cast keeps characters beyond ASCII from
// reaching tolower as negative values, for which it is undefined.
std::string Capitalised(const char* entry) {
    std::string text = entry;
    for (std::size_t i = 1; i < text.size(); ++i) {
        text[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    }
    return text;
}

// Criterion 300 gives table index 1. Alphabetical, 336, is no nutrient, so callers test for it
// first. The min matters for a name of blanks alone, where the search answers npos: the whole name
// is then removed.
std::string SortNutrientName() {
    std::string_view name = NutrientTable[gSortCriterion - 299].longName;
    name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
    return std::string(name);
}

std::string PrintHeading() {
    if (gSortCriterion == kSortAlphabetical) {
        return "FOODS SORTED ALPHABETICALLY";
    }
    char heading[kReportLineSize * 2];
    std::snprintf(heading, sizeof heading, "FOODS SORTED BY: [%s] %s per 100 grams of food.",
                  NutrientTable[gSortCriterion - 299].unit, SortNutrientName().c_str());
    return heading;
}
}  // namespace

void FillCategoryList(HWND dialog) {
    HWND list = GetDlgItem(dialog, kCategoryListBox);
    SetWindowRedraw(list, FALSE);
    for (int category = 0; category < kCategoryCount; ++category) {
        if (!CategoryIsListed(category)) {
            continue;
        }
        if (!Added(ListBox_AddString(list, CategoryNames[category]))) {
            ShowFillError("Error filling CATEGORY LIST");
            break;
        }
    }
    SetWindowRedraw(list, TRUE);
}

void FillFoodListBox(HWND dialog, bool asCapitalised, std::string_view failureText) {
    HWND list = GetDlgItem(dialog, kFoodListBox);
    SetWindowRedraw(list, FALSE);
    ListBox_ResetContent(list);
    for (int i = 0; i < gFoodList.count; ++i) {
        const char* entry = gFoodList.entries[i];
        if (!Added(ListBox_AddString(list, asCapitalised ? Capitalised(entry) : std::string(entry)))) {
            ShowFillError(failureText);
            break;
        }
    }
    // Reached after a failed add too, since the loop breaks instead of returning; otherwise the
    // box would stay without redrawing.
    SetWindowRedraw(list, TRUE);
}

void SetFoodListLabel(HWND dialog) {
    const std::string sorted = gSortCriterion == kSortAlphabetical ? "alphabetical" : SortNutrientName();
    SetDlgItemText(dialog, kFoodListLabel, "FOOD LIST (" + sorted + ")");
}

int PrintFoodList(HWND dialog) {
    gReport.lineCount = 0;
    ReportAppend(PrintHeading());
    ReportAppend("");
    // With 150 foods listed, 128 are printed, 130 lines with the heading and the empty line.
    const int printed = std::min(gFoodList.count, kPrintedEntriesMax);
    for (int i = 0; i < printed; ++i) {
        ReportAppend(gFoodList.entries[i]);
    }
    PrintBuffer(dialog);
    gReport.lineCount = 0;
    return printed;
}

bool CompleteSearchChosen(HWND dialog) { return IsDlgButtonChecked(dialog, kCompleteSearchButton) != 0; }

void ChooseSearchMode(HWND dialog, int button) {
    CheckRadioButton(dialog, kQuickSearchButton, kCompleteSearchButton, button);
}
