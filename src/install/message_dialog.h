// Dialog "MESSAGE": how to add the program to a group, once the copy has started.
#pragma once

#include "platform/win_types.h"

BOOL MESSAGEDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
