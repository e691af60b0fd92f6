// The installer's only window, the owner of its dialogs.
#pragma once

#include "platform/win_types.h"

constexpr const char* kInstallClassName = "Install";

// Set when the window is created.
extern HWND gInstallWindow;

LRESULT WNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
