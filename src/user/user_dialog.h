// The User Information dialog and the profile report.
#pragma once

#include "platform/win_types.h"

// Fills gReport with the profile of gUser and the allowances in gRdas.
void UserReport();

BOOL USERDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
