// The main window: its handle, menu, font metrics and the four report view buttons.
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
extern int gNutrientColumnWidth;
extern int gWeightColumnWidth;

extern HWND gGraphicButton;
extern HWND gTextButton;
extern HWND gDoneButton;
extern HWND gPrintButton;

LRESULT WNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The creation message, which carries the program instance: metrics, the report buttons and
// the menu's check marks.
void CreateMainWindowContents(HWND window, HINSTANCE instance);
