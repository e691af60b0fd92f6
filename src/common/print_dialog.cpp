// The printing dialog and the abort procedure that keeps messages moving while a job runs.
#include "common/print_modality.h"
#include "common/printing.h"
#include "platform/windows.h"

std::int16_t gUserAbort = 0;
HWND gPrintDialog;

BOOL PRINTDLGPROC(HWND dialog, UINT message, WPARAM, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND:
        // Whatever command arrives counts as a cancel; PrintDocument then stops before its next
        // page.
        gUserAbort = 1;
        // The windows are enabled before the dialog goes, or Windows would find none of the
        // program's other windows fit to activate.
        RestoreWindowsAfterPrinting();
        DestroyWindow(dialog);
        gPrintDialog = HWND();
        return TRUE;
    default: return FALSE;
    }
}

BOOL ABORTPROC(HDC, int) {
    MSG msg;
    while (!gUserAbort && PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        // The dialog sees messages first so its keyboard handling works.
        if (!gPrintDialog || !IsDialogMessage(gPrintDialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    // FALSE tells the print job to stop.
    return !gUserAbort;
}
