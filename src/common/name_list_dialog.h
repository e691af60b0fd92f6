// The dialogs that list stored names with Open, Delete and Cancel (users, week plans, recipes, a
// person's foods): a double click on a name is Open, and each owner says what its commands do.
#pragma once

#include "platform/win_types.h"

struct NameListDialog {
    int list;
    int openButton;
    int deleteButton;
    void (*fill)(HWND dialog);              // on WM_INITDIALOG
    void (*act)(HWND dialog, int command);  // openButton, deleteButton or IDCANCEL
};

// The dialog procedure's body for such a dialog.
BOOL NameListDialogMessage(const NameListDialog& names, HWND dialog, UINT message, WPARAM wParam);
