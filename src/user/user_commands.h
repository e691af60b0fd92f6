// The User menu's commands that open or create a user and choose the RDA system; they keep the
// RDA items and the plan and analysis items greyed or checked by the user's age.
#pragma once

#include "platform/win_types.h"

// Commands 10 (new) and 11 (open).
void OpenOrCreateUser(HWND window, UINT command);
// Commands 12 to 18.
void ChooseRdaSystem(HWND window, UINT command);
