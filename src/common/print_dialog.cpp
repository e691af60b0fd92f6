// The printing dialog and the abort procedure that keeps messages moving while a job runs.
#include "platform/windows.h"
#include "common/main_window.h"
#include "common/printing.h"

std::int16_t gUserAbort = 0;
HWND gPrintDialog;

BOOL PRINTDLGPROC(HWND dialog, UINT message, WPARAM, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND:
        gUserAbort = 1;
        EnableWindow(gMainWindow, TRUE);
        DestroyWindow(dialog);
        gPrintDialog = HWND();
        return TRUE;
    default: return FALSE;
    }
}

BOOL ABORTPROC(HDC, int) {
    MSG msg;
    while (!gUserAbort && PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        if (!gPrintDialog || !IsDialogMessage(gPrintDialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return !gUserAbort;
}
