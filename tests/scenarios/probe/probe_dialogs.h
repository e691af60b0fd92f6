// The probe's dialog procedures: each logs what it receives.
#pragma once

#include "platform/win_types.h"

BOOL FIELDSPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL OUTERPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL INNERPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL LISTSPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Works through three "pages" with a modeless BUSY dialog up and the main window disabled,
// letting waiting messages through between pages, as printing does.
void RunBusyWork(HWND main);
