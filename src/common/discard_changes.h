// Cancel in an editor that holds changes the person made asks before they are thrown away.
#pragma once

#include <string_view>

#include "platform/win_types.h"

// "Discard the changes to NAME?" (Yes, No) over the dialog; answers whether Yes was chosen.
bool ConfirmDiscard(HWND dialog, std::string_view name);
