// PLAN_NEWNAME names a new week plan; OPEN_PLAN lists the stored ones to open or delete. Either
// leaves gPlan.name empty when nothing was chosen.
#pragma once

#include "platform/win_types.h"

BOOL PLANNEWNAMEDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PLANOPENDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
