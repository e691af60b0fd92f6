// Which windows wait to be painted.
#pragma once

#include "platform/win_types.h"

// The first visible window with something invalid (within `filter` when given); 0 for none.
HWND NextWindowToPaint(HWND filter);
void ForgetPaint(HWND window);
