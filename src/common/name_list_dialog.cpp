/*
 * Handles the messages common to the name list dialogs and passes each command to the owner's
 * callbacks; messages it does not know get FALSE, which leaves them to the dialog manager.
 */
#include "common/name_list_dialog.h"

#include <string>

#include "common/error_box.h"
#include "platform/windows.h"

void DropVanishedEntry(HWND dialog, int list, int selected, std::string_view name) {
    ShowError(std::string(name) + " no longer exists; another window deleted it.", dialog);
    ListBox_DeleteString(GetDlgItem(dialog, list), selected);
}

BOOL NameListDialogMessage(const NameListDialog& names, HWND dialog, UINT message, WPARAM wParam) {
    if (message == WM_INITDIALOG) {
        names.fill(dialog);
        return TRUE;
    }
    if (message != WM_COMMAND) {
        return FALSE;
    }
    const int command = GET_WM_COMMAND_ID(wParam);
    if (command == names.list) {
        // A double click is passed on as the Open button's command, so the owner needs no case for
        // it; other list notifications count as handled and do nothing.
        if (GET_WM_COMMAND_CMD(wParam) == LBN_DBLCLK) names.act(dialog, names.openButton);
        return TRUE;
    }
    if (command == names.openButton || command == names.deleteButton || command == IDCANCEL) {
        names.act(dialog, command);
        return TRUE;
    }
    return FALSE;
}
