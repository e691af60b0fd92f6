// Printing the report buffer on the default printer, with a dialog to cancel.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// 1 once the user has cancelled the job under way.
extern std::int16_t gUserAbort;
// The printing dialog while a job runs, 0 otherwise.
extern HWND gPrintDialog;

// 0 when everything was printed or there was nothing to print; 1 when no printer could be opened,
// printing failed or the user cancelled. A failure names its cause on the message's second line.
// With no device in the profile at all, the desktop's print dialog picks the printer and the
// profile keeps it. The focus goes back to where it was (to the window when nothing had it).
int PrintBuffer(HWND window);
// The default printer from the profile's "device" value; 0 when a part of it is missing.
HDC GetPrinterDC();

BOOL PRINTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL ABORTPROC(HDC printer, int code);
