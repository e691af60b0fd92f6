/*
 * Runs the dialog that asks for a new food's name. OK passes the typed text through TakeName's
 * checks, and a name that clears them is copied into gNewFood, noted for the later save and closes
 * the dialog. Cancel leaves gNewFood.name empty.
 */
#include <string>

#include "addfoods/new_food.h"
#include "addfoods/new_food_dialogs.h"
#include "addfoods/new_food_file.h"
#include "common/dialog_fields.h"
#include "common/error_box.h"
#include "common/text_helpers.h"
#include "platform/windows.h"

namespace {
constexpr int kNameField = 339;
constexpr int kNameCharacters = 19;

// Refused stored text returns at once, so this function leaves the field as typed. A name that is
// too short or taken falls through to the end, where the field is emptied and focused again.
void TakeName(HWND dialog) {
    const std::string name = GetDlgItemText(dialog, kNameField);
    if (RefusedStoredText(dialog, kNameField, name, kNameCharacters, "food name")) {
        return;
    }
    if (name.size() < 2) {
        ShowInputError("Type in a longer food name, please.", dialog);
    } else if (!NewFoodNameIsFree(name)) {
        MessageBox(dialog, "Food name already exists.", name, MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
    } else {
        CopyInto(gNewFood.name, name);
        NoteNewFoodNamed(name);
        EndDialog(dialog, IDOK);
        return;
    }
    SetDlgItemText(dialog, kNameField, "");
    SetFocus(GetDlgItem(dialog, kNameField));
}
}  // namespace

BOOL FOODNEWNAMEDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
    case WM_INITDIALOG: Edit_LimitText(GetDlgItem(dialog, kNameField), kNameCharacters); return TRUE;
    case WM_COMMAND:
        switch (GET_WM_COMMAND_ID(wParam)) {
        case IDOK: TakeName(dialog); return TRUE;
        case IDCANCEL:
            gNewFood.name[0] = '\0';
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}
