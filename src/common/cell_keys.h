// Where the caret goes when a key is pressed in a cell of an editor that shows a few rows of a
// table at a time: the plan and recipe editors move it alike.
#pragma once

#include <optional>

#include "platform/win_types.h"

struct CellRows {
    int top = 0;       // the first row on view
    int rowCount = 0;  // the rows of the table
    int visible = 0;   // the lines on view
    int page = 0;      // the rows a page of the scroll bar moves
};

struct CaretPlace {
    int top = 0;  // the first row on view afterwards
    int row = 0;  // the row whose cell takes the caret
};

// Up and Down move the caret a row, Page Up and Page Down a page with the view scrolled a page as
// the scroll bar does; the view follows the caret where it would leave it.
CaretPlace CaretAfterKey(const CellRows& rows, int row, WPARAM key);

// Tab from the last line on view (Shift+Tab from the first) scrolls a row on while rows remain:
// the new first row on view, nullopt when the view stays.
std::optional<int> TopAfterTab(const CellRows& rows, int line, bool forward);

// The next tab stop of the dialog after `from` (before it when `back`), past the controls `skip`
// refuses, such as the cells of lines without a row; 0 when there is none.
HWND NextTabStopWhere(HWND dialog, HWND from, bool back, bool (*skip)(HWND dialog, HWND control));
