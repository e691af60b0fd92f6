// The Foods menu's commands for a person's own foods: New (41) and Open (42) Additional Food.
#pragma once

#include "platform/win_types.h"

void HandleAddFoodsCommand(HWND window, UINT command);
