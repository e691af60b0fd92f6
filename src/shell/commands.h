// The main window's command dispatch and the commands of the shell itself.
#pragma once

#include "platform/win_types.h"

constexpr const char* kHelpFileName = "diethelp.hlp";
constexpr const char* kHelpOnHelpFileName = "WINHELP.HLP";
constexpr const char* kAboutCaption = "QUORVIN VERSION 1.0";
constexpr const char* kOwnershipNotice =
    "Quorvin diet and exercise planner, version 1.0. Copyright (c) 2026 The Quorvin developers.";

// Every menu item and report button arrives here; unknown numbers go to the default procedure.
LRESULT HandleCommand(HWND window, UINT command, WPARAM wParam, LPARAM lParam);

// On destruction: ends help and the message loop.
void CloseHelpAndQuit(HWND window);
