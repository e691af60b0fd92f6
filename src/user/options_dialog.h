// The System Options dialog.
#pragma once

#include "platform/win_types.h"

BOOL GLOBALOPTIONSDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
