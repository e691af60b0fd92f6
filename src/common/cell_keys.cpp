/*
 * Works out caret and scroll positions from row numbers alone, and searches a dialog for a tab
 * stop that its caller accepts. The first two functions change nothing themselves; the caller
 * applies the result.
 */
#include "common/cell_keys.h"

#include <algorithm>

#include "platform/windows.h"

CaretPlace CaretAfterKey(const CellRows& rows, int row, WPARAM key) {
    int top = rows.top;
    int target = row;
    switch (key) {
    case VK_UP: --target; break;
    case VK_DOWN: ++target; break;
    case VK_PRIOR:
        target -= rows.page;
        top -= rows.page;
        break;
    case VK_NEXT:
        target += rows.page;
        top += rows.page;
        break;
    default: break;
    }
    // The inner max keeps the upper limit at 0 for an empty or short table, since clamp needs its
    // limits in order. With 20 rows, 8 visible and a page of 7, Page Down from row 15 gives 22,
    // held to 19.
    target = std::clamp(target, 0, std::max(0, rows.rowCount - 1));
    top = std::clamp(top, 0, std::max(0, rows.rowCount - rows.visible));
    if (target < top) top = target;
    if (target >= top + rows.visible) top = target - rows.visible + 1;
    return CaretPlace{top, target};
}

std::optional<int> TopAfterTab(const CellRows& rows, int line, bool forward) {
    if (forward && line == rows.visible - 1 && rows.top + rows.visible < rows.rowCount) return rows.top + 1;
    if (!forward && line == 0 && rows.top > 0) return rows.top - 1;
    return std::nullopt;
}

HWND NextTabStopWhere(HWND dialog, HWND from, bool back, bool (*skip)(HWND dialog, HWND control)) {
    HWND next = GetNextDlgTabItem(dialog, from, back);
    HWND first = next;
    while (next && skip(dialog, next)) {
        next = GetNextDlgTabItem(dialog, next, back);
        // Round the dialog without a stop to take: none.
        if (next == first) return HWND();
    }
    return next;
}
