// What every built-in control shares: its class, and notifying its parent.
#include "platform/controls.h"

#include "platform/window_ops.h"
#include "platform/windows.h"

// Kinds without a case of their own, here and in ControlClassName, are treated as static controls.
// A new control kind needs a case in both.
WindowProcedure ControlProcedure(WindowKind kind) {
    switch (kind) {
    case WindowKind::Edit: return EditProcedure;
    case WindowKind::Button: return ButtonProcedure;
    case WindowKind::ListBox: return ListBoxProcedure;
    case WindowKind::ScrollBar: return ScrollBarProcedure;
    default: return StaticProcedure;
    }
}

const char* ControlClassName(WindowKind kind) {
    switch (kind) {
    case WindowKind::Edit: return "edit";
    case WindowKind::Button: return "button";
    case WindowKind::ListBox: return "listbox";
    case WindowKind::ScrollBar: return "scrollbar";
    default: return "static";
    }
}

// Packs the control's id into the low word and the code into the high word, so id 702 with
// BN_CLICKED (0) arrives as 702. The control's handle goes in lParam.
void NotifyParent(HWND control, WORD code) {
    const WindowRecord* record = FindWindowRecord(control);
    if (!record) return;
    SendMessage(record->state.parent, WM_COMMAND, MAKELONG(static_cast<WORD>(record->state.id), code),
                HandleToLParam(control));
}

// Static controls and scroll bars add no messages of their own; everything goes to the default
// procedure.
LRESULT StaticProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(window, message, wParam, lParam);
}

LRESULT ScrollBarProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(window, message, wParam, lParam);
}
