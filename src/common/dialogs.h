// Modal dialogs opened by resource name; each subsystem passes its own procedure.
#pragma once

#include <string>

#include "platform/win_types.h"

// Answers the dialog's EndDialog result, or -1 when the resource does not exist.
int OpenDialog(const std::string& resourceName, DialogProcedure procedure, HWND owner);
