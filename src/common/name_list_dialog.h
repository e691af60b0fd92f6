// The dialogs that list stored names with Open, Delete and Cancel (users, week plans, recipes, a
// person's foods): a double click on a name is Open, and each owner says what its commands do.
#pragma once

#include <string_view>

#include "platform/win_types.h"

struct NameListDialog {
    int list;
    int openButton;
    int deleteButton;
    void (*fill)(HWND dialog);              // on WM_INITDIALOG
    void (*act)(HWND dialog, int command);  // openButton, deleteButton or IDCANCEL
};

// An entry chosen in the list that another window deleted from the file meanwhile: the person is
// told "NAME no longer exists; another window deleted it." and the entry leaves the list.
void DropVanishedEntry(HWND dialog, int list, int selected, std::string_view name);

// The dialog procedure's body for such a dialog.
BOOL NameListDialogMessage(const NameListDialog& names, HWND dialog, UINT message, WPARAM wParam);
