/*
 * Moves ingredient rows between gRecipe and the editor's seven lines, where line n shows row top +
 * n. ScrollRows stores the typed units, moves the top row, then sets the scroll bar and shows the
 * rows again, in that order.
 */
#include "recipes/recipe_rows.h"

#include <algorithm>
#include <string>

#include "common/dialog_fields.h"
#include "common/text_helpers.h"
#include "platform/windows.h"
#include "recipes/recipe_table.h"

namespace {
// One less than the visible rows, so a full page keeps one line in sight.
constexpr int kPage = 6;
constexpr int kUnitsCharacters = kIngredientUnitsSize - 1;

// Twelve rows give 5, so rows 5 to 11 fill the lines; seven or fewer give 0.
int LastTop(const RecipeRowView& view) { return std::max(0, view.rowCount - kVisibleRows); }
}  // namespace

void ShowRowsFrom(HWND dialog, const RecipeRowView& view) {
    for (int line = 0; line < kVisibleRows; ++line) {
        const int row = view.top + line;
        const bool used = row < view.rowCount && row < kRecipeIngredients;
        SetDlgItemText(dialog, kFirstTextField + line, used ? gRecipe.ingredientText[row] : "");
        SetDlgItemText(dialog, kFirstUnitsField + line, used ? gRecipe.units[row] : "");
    }
}

void StoreVisibleUnits(HWND dialog, const RecipeRowView& view) {
    for (int line = 0; line < kVisibleRows && view.top + line < kRecipeIngredients; ++line) {
        GetCellText(dialog, kFirstUnitsField + line, gRecipe.units[view.top + line], kUnitsCharacters + 1);
    }
}

void SetRowScrollBar(HWND dialog, const RecipeRowView& view) {
    HWND bar = GetDlgItem(dialog, kRowScrollBar);
    SetScrollRange(bar, SB_CTL, 0, LastTop(view), FALSE);
    SetScrollPos(bar, SB_CTL, view.top, TRUE);
}

bool ScrollRows(HWND dialog, RecipeRowView& view, int code, int position) {
    int move = 0;
    switch (code) {
    case SB_LINEUP: move = -1; break;
    case SB_LINEDOWN: move = 1; break;
    case SB_PAGEUP: move = -kPage; break;
    case SB_PAGEDOWN: move = kPage; break;
    case SB_THUMBPOSITION: move = position - view.top; break;
    default: return false;
    }
    if (move == 0) return false;
    // Stored even when the top cannot move; showing the rows again would overwrite units not yet
    // in gRecipe.
    StoreVisibleUnits(dialog, view);
    if ((move < 0 && view.top < 1) || (move > 0 && view.top >= LastTop(view))) return false;
    // With 12 rows, a page down from 4 asks for 10 and gets 5.
    view.top = std::clamp(view.top + move, 0, LastTop(view));
    SetRowScrollBar(dialog, view);
    ShowRowsFrom(dialog, view);
    return true;
}

void RescaleUnits(int oldServes, double newServes) {
    for (int row = 0; row < gRecipe.ingredientCount && row < kRecipeIngredients; ++row) {
        // oldServes must not be 0. Units of 2 for 4 people become 3.0 for 6.
        const double units = LeadingNumber(gRecipe.units[row]) * newServes / oldServes;
        FormatInto(gRecipe.units[row], kUnitsCharacters + 1, "%1.1f", units);
    }
}
