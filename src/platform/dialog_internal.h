// Dialog windows: building them from templates and their default procedure.
#pragma once

#include "platform/resources.h"
#include "platform/win_types.h"

LRESULT DialogWindowProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Creates the hidden dialog window and its controls (no WM_INITDIALOG yet).
HWND BuildDialog(const DialogTemplate& dialog, HWND owner, DialogProcedure procedure, bool modal);
// The first visible, enabled tab-stop control; 0 when there is none.
HWND FirstTabStop(HWND dialog);
// A key pressed while the dialog takes input (VK_TAB with `shift` for Shift+Tab).
void PerformDialogKey(HWND dialog, WPARAM key, bool shift);
