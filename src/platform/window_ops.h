// Window operations shared inside the platform.
#pragma once

#include <string_view>

#include "platform/window_table.h"

struct WindowSpec {
    WindowKind kind = WindowKind::TopLevel;
    std::string_view className;
    std::string_view text;
    DWORD style = 0;
    RECT rect;  // controls: in the parent's client area; top-level: the outer frame
    HWND parent;
    HWND owner;
    int id = 0;
    HMENU menu;
    WindowProcedure procedure = nullptr;
    DialogProcedure dialogProcedure = nullptr;
    UINT classStyle = 0;
    LPARAM createParam = 0;
    // Dialogs: known to the driver from the moment it hears of the window.
    std::string_view resourceName;
    bool modal = false;
    bool fixedPitchFont = false;
};

// Creates the window and sends WM_CREATE; 0 when WM_CREATE answered -1.
HWND CreateWindowFromSpec(const WindowSpec& spec);

// The client area becomes `size`: invalidation as the class asks, then WM_SIZE of `sizeKind`.
void ChangeClientSize(HWND window, SIZE size, WPARAM sizeKind);
// A top-level window's client size from the user: the frame follows.
void ResizeClient(HWND window, SIZE size);
void MinimizeWindow(HWND window);
void RestoreWindow(HWND window);

// Focus bookkeeping when windows go away (no notifications: the window is dying).
void ForgetFocusWithin(HWND window);

// WM_COMMAND with the control's number and `code` to the control's parent.
void NotifyParent(HWND control, WORD code);
