// The keyboard focus: kill-focus to the window losing it before set-focus to the one gaining it.
#include "platform/resets.h"
#include "platform/window_ops.h"
#include "platform/windows.h"

namespace {
HWND gFocus;
}

HWND SetFocus(HWND window) {
    HWND previous = gFocus;
    if (window == previous) return previous;
    if (window && !IsWindow(window)) return HWND();
    gFocus = window;
    if (IsWindow(previous)) SendMessage(previous, WM_KILLFOCUS, window.value, 0);
    // A kill-focus handler may have moved the focus elsewhere; then that move stands.
    if (window && gFocus == window) SendMessage(window, WM_SETFOCUS, previous.value, 0);
    NotifyDriver(window ? window : previous, ModelChange::Focus);
    return previous;
}

HWND GetFocus() { return IsWindow(gFocus) ? gFocus : HWND(); }

HWND GetActiveWindow() { return ActiveInputWindow(); }

void ForgetFocusWithin(HWND window) {
    if (gFocus && IsWithin(gFocus, window)) gFocus = HWND();
}

void ResetFocus() { gFocus = HWND(); }
