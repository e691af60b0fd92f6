// The main window's procedure: creation, commands, size, paint and scrolling.
#pragma once

#include "platform/win_types.h"

LRESULT WNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The creation message, which carries the program instance: metrics, the report buttons and
// the menu's check marks.
void CreateMainWindowContents(HWND window, HINSTANCE instance);
