// The plan commands of the Exercise and Foods menus (19 to 25).
#pragma once

#include "platform/win_types.h"

void HandlePlanCommand(HWND window, UINT command);
