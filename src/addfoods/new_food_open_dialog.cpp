/*
 * Lists the stored new foods and lets the person open or delete one. The dialog procedure only
 * hands its ids and the two functions here to the shared name list handler. The outcome travels in
 * globals: Open_NewFood loads the food, and gFoodValues[0] is set to kNoNewFoodOpen when the
 * dialog closes without one.
 */
#include <cstdio>
#include <optional>
#include <string>

#include "addfoods/new_food.h"
#include "addfoods/new_food_dialogs.h"
#include "addfoods/new_food_file.h"
#include "common/error_box.h"
#include "common/name_list_dialog.h"
#include "nutrition/food_files.h"
#include "nutrition/food_line_reader.h"
#include "nutrition/food_record.h"
#include "platform/files.h"
#include "platform/windows.h"

namespace {
constexpr int kFoodList = 201;
constexpr int kOpenButton = 202;
constexpr int kDeleteButton = 203;

// The name is cleared before the file is tried, so none from an earlier food remains when there is
// no file. A list box error stops the loading but keeps the entries already added, and the file is
// still closed.
void FillFoodList(HWND dialog) {
    gNewFood.name[0] = '\0';
    std::FILE* file = OpenStream(kNewFoodFileName, "rt");
    if (file == nullptr) {
        ShowError(kNoNewFoodsMessage);
        return;
    }
    HWND list = GetDlgItem(dialog, kFoodList);
    FoodLineReader lines(file);
    for (std::optional<std::string_view> line = lines.next(); line; line = lines.next()) {
        if (ListBox_AddString(list, ParseFoodName(*line)) < 0) {
            ShowError("Not enough memory to load all the foods.");
            break;
        }
    }
    std::fclose(file);
}

// With nothing selected the index is negative, so even Open and Delete take the last branch and
// close the dialog with no food open.
void ActOnSelection(HWND dialog, int command) {
    HWND list = GetDlgItem(dialog, kFoodList);
    const int selected = ListBox_GetCurSel(list);
    if (selected >= 0 && command == kOpenButton) {
        const std::string name = ListBox_GetText(list, selected);
        // Only the open itself can tell: a look before it leaves a moment for another window's delete.
        const bool opened = Open_NewFood(name) == 0;
        // The entry is dropped, and the dialog stays open, only if the file exists and lacks the
        // name. Other failures close the dialog below with no food open.
        if (!opened && FileExists(kNewFoodFileName) && !NewFoodIsStored(name)) {
            DropVanishedEntry(dialog, kFoodList, selected, name);
            return;
        }
        // A food that cannot be loaded whole is not edited.
        if (!opened) gFoodValues[0] = kNoNewFoodOpen;
        EndDialog(dialog, command);
    } else if (selected >= 0 && command == kDeleteButton) {
        // The list shows what the file holds: an entry goes only with its line.
        if (DeleteNewFood(ListBox_GetText(list, selected)) == 0) ListBox_DeleteString(list, selected);
    } else {
        gFoodValues[0] = kNoNewFoodOpen;
        EndDialog(dialog, command);
    }
}
}  // namespace

BOOL FOODOPENDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    static constexpr NameListDialog kNames{kFoodList, kOpenButton, kDeleteButton, FillFoodList, ActOnSelection};
    return NameListDialogMessage(kNames, dialog, message, wParam);
}
