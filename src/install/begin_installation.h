// "Begin Installation": check the source and the destination, then start the copy.
#pragma once

#include "platform/win_types.h"

// Ends the dialog when the installation has started or the user declines to copy over a directory;
// otherwise says what is wrong and leaves the dialog open.
void BeginInstallation(HWND dialog);
