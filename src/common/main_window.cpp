/*
 * Defines the window handles and text metrics that other code shares.
 */
#include "common/main_window.h"

HWND gMainWindow;
HMENU gMainMenu;
HINSTANCE gInstance;

int gCharWidth = 0;
int gLineHeight = 0;
int gTextReportWidth = 0;

HWND gGraphicButton;
HWND gTextButton;
HWND gDoneButton;
HWND gPrintButton;
