// The main window's handles, font metrics and the four report view buttons: what every subsystem
// needs to own dialogs, draw reports or print, without reaching the shell that creates them.
#pragma once

#include "platform/win_types.h"

constexpr const char* kMainWindowClass = "Quorvin";
constexpr const char* kMainWindowText = "Quorvin";
constexpr const char* kMainMenuName = "MainMenu";
constexpr const char* kProgramIconName = "Quorvin";

extern HWND gMainWindow;
extern HMENU gMainMenu;
extern HINSTANCE gInstance;

extern int gCharWidth;
extern int gLineHeight;
extern int gTextReportWidth;

extern HWND gGraphicButton;
extern HWND gTextButton;
extern HWND gDoneButton;
extern HWND gPrintButton;
