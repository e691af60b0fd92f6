// The editor's seven visible ingredient lines over gRecipe: showing, storing units, scrolling,
// and rescaling the units to a new number of people.
#pragma once

#include "platform/win_types.h"

constexpr int kVisibleRows = 7;
constexpr int kFirstTextField = 430;
constexpr int kFirstUnitsField = 470;
constexpr int kRowScrollBar = 422;

struct RecipeRowView {
    int top = 0;
    int rowCount = 0;
};

// Texts and units of rows top ... top + 6; lines past the last ingredient are blank.
void ShowRowsFrom(HWND dialog, const RecipeRowView& view);
// The first 3 characters of each visible units cell become that row's units.
void StoreVisibleUnits(HWND dialog, const RecipeRowView& view);
// The scroll bar's range 0 ... rowCount - 7 and its position at the top row.
void SetRowScrollBar(HWND dialog, const RecipeRowView& view);
// A scroll code moves the top row as the week plan editor does; answers whether it moved.
bool ScrollRows(HWND dialog, RecipeRowView& view, int code, int position);

// Each ingredient's units times newServes / oldServes, as "%1.1f" cut to 3 characters.
void RescaleUnits(int oldServes, double newServes);
