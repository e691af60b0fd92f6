// Push buttons, radio buttons, check boxes and group boxes. Only the automatic kinds change
// their own check on a click; for the others the program does it.
#include "platform/controls.h"
#include "platform/window_ops.h"
#include "platform/windows.h"

namespace {
// Setting the check it already has does nothing, so the driver is notified only of real changes.
void SetCheck(HWND button, UINT check) {
    WindowRecord* record = FindWindowRecord(button);
    if (!record || record->state.check == check) return;
    record->state.check = check;
    NotifyDriver(button, ModelChange::State);
}

// Unchecks the other automatic radio buttons of the button's group (bounded by WS_GROUP).
void ClearGroupOf(HWND button) {
    // Without a record for the button or its parent there are no siblings to search, and nothing
    // changes.
    const WindowRecord* record = FindWindowRecord(button);
    const WindowRecord* parent = record ? FindWindowRecord(record->state.parent) : nullptr;
    if (!parent) return;
    const auto& siblings = parent->state.children;
    auto startsGroup = [&](std::size_t i) {
        const WindowRecord* sibling = FindWindowRecord(siblings[i]);
        return sibling && (sibling->state.style & WS_GROUP);
    };
    std::size_t self = 0;
    while (self < siblings.size() && siblings[self] != button) ++self;
    // The group runs back to the nearest sibling with WS_GROUP, or to the first child, and forward
    // to just before the next one. With WS_GROUP on children 1 and 4, a click on child 2 clears
    // automatic radio buttons among children 1 and 3.
    std::size_t start = self;
    while (start > 0 && !startsGroup(start)) --start;
    std::size_t end = self + 1;
    while (end < siblings.size() && !startsGroup(end)) ++end;
    for (std::size_t i = start; i < end && i < siblings.size(); ++i) {
        const WindowRecord* sibling = FindWindowRecord(siblings[i]);
        if (i != self && sibling && sibling->state.isButtonOfType(BS_AUTORADIOBUTTON)) SetCheck(siblings[i], 0);
    }
}
}  // namespace

LRESULT ButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case BM_SETCHECK: SetCheck(window, static_cast<UINT>(wParam)); return 0;
    case BM_GETCHECK: {
        const WindowRecord* record = FindWindowRecord(window);
        return record ? record->state.check : 0;
    }
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

// The check changes before the parent hears of the click, so a BN_CLICKED handler that reads the
// button sees the new state. Other kinds of button send only the notification.
void ClickButton(HWND button) {
    const WindowRecord* record = FindWindowRecord(button);
    if (!record) return;
    if (record->state.isButtonOfType(BS_AUTOCHECKBOX)) {
        // Any non-zero check counts as set and goes to 0.
        SetCheck(button, record->state.check ? 0 : 1);
    } else if (record->state.isButtonOfType(BS_AUTORADIOBUTTON)) {
        ClearGroupOf(button);
        SetCheck(button, 1);
    }
    NotifyParent(button, BN_CLICKED);
}
