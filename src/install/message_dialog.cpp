/*
 * Runs a dialog that waits for OK, which ends it; other commands are answered as not handled.
 */
#include "install/message_dialog.h"

#include "platform/windows.h"

BOOL MESSAGEDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND:
        if (GET_WM_COMMAND_ID(wParam) == IDOK) {
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}
