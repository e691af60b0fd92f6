// Dialog "INSTALL": where to copy from and to.
#pragma once

#include "platform/win_types.h"

constexpr int kDestinationField = 200;
constexpr int kBeginInstallationButton = 201;
constexpr int kSourceField = 202;

BOOL DIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
