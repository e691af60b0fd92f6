/*
 * Answers the install dialog's messages: it fills the source field at the start, hands the begin
 * button to BeginInstallation and ends on cancel.
 */
#include "install/install_dialog.h"

#include "install/begin_installation.h"
#include "platform/dos.h"
#include "platform/windows.h"

namespace {

constexpr int kDriveB = 1;

}  // namespace

BOOL DIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
    case WM_INITDIALOG:
        // Any current drive other than B, a hard disk included, proposes A.
        SetDlgItemText(dialog, kSourceField, DosGetDrive() == kDriveB ? "B" : "A");
        // One letter is enough, as BeginInstallation adds the colon.
        Edit_LimitText(GetDlgItem(dialog, kSourceField), 1);
        return TRUE;
    case WM_COMMAND:
        switch (GET_WM_COMMAND_ID(wParam)) {
        case kBeginInstallationButton: BeginInstallation(dialog); return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}
