// Printing the report buffer on the default printer, with a dialog to cancel.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// 1 once the user has cancelled the job under way.
extern std::int16_t gUserAbort;
// The printing dialog while a job runs, 0 otherwise.
extern HWND gPrintDialog;

// 0 when everything was printed or there was nothing to print; 1 when no printer could be opened,
// printing failed or the user cancelled. The window gets the focus back unless the user cancelled.
int PrintBuffer(HWND window);
// The default printer from the profile's "device" value; 0 when a part of it is missing.
HDC GetPrinterDC();

BOOL PRINTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL ABORTPROC(HDC printer, int code);
