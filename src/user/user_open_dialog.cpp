/*
 * Lists the stored users by name and opens or deletes the selected one, leaving the outcome in
 * gUser. Reading the file overwrites gUser, so deleting, leaving without a selection and the
 * remaining commands put a marker into the age, which the caller reads after the dialog has
 * closed.
 */
#include <string>

#include "common/name_list_dialog.h"
#include "platform/windows.h"
#include "user/user_file.h"
#include "user/user_record_bytes.h"

namespace {
constexpr int kUserList = 100;
constexpr int kOpenButton = 101;
constexpr int kDeleteButton = 102;

void FillUserList(HWND dialog) {
    HWND list = GetDlgItem(dialog, kUserList);
    SetWindowRedraw(list, FALSE);
    const bool opened = kUserFile.forEach([&](std::string_view record) {
        DecodeUser(RecordArray<kUserRecordSize>(record), gUser);
        // The list box answers with a negative code for an error or for lack of space; the walk
        // through the file then stops.
        if (ListBox_AddString(list, gUser.name) >= 0) return true;
        MessageBox(dialog, "Error filling USER NAME LIST", "", MB_ICONEXCLAMATION | MB_TASKMODAL);
        return false;
    });
    SetWindowRedraw(list, TRUE);
    // The last record read is still in gUser, and its name must not pass for a choice.
    if (opened) gUser.name[0] = '\0';
}

void ActOnSelection(HWND dialog, int command) {
    HWND list = GetDlgItem(dialog, kUserList);
    int selected = ListBox_GetCurSel(list);
    if (selected < 0) {
        gUser.age = kAgeNoSelection;
        EndDialog(dialog, command);
        return;
    }
    const std::string name = ListBox_GetText(list, selected);
    switch (command) {
    case kOpenButton:
        OpenUser(name.c_str());
        EndDialog(dialog, command);
        break;
    case kDeleteButton:
        // A user that could not be deleted is still stored, so it stays listed.
        if (DeleteUser(name.c_str()) == 0) ListBox_DeleteString(list, selected);
        // Set after DeleteUser, whose pass over the file leaves a stored user's age in gUser. The
        // dialog stays open for another choice.
        gUser.age = kAgeNoSelection;
        break;
    default:
        gUser.age = kAgeNoUser;
        EndDialog(dialog, command);
        break;
    }
}
}  // namespace

BOOL USEROPENDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    static constexpr NameListDialog kNames{kUserList, kOpenButton, kDeleteButton, FillUserList, ActOnSelection};
    return NameListDialogMessage(kNames, dialog, message, wParam);
}
