#include "addfoods/addfoods_commands.h"

#include "addfoods/new_food.h"
#include "addfoods/new_food_dialogs.h"
#include "common/dialogs.h"
#include "common/menu_commands.h"
#include "nutrition/food_record.h"

void HandleAddFoodsCommand(HWND window, UINT command) {
    if (command == CmdNewAdditionalFood) {
        // A new food starts from empty fields, not from what a report or analysis left behind.
        ClearNewFood();
        OpenDialog("NEWNAME_FOOD", FOODNEWNAMEDIALOGPROC, window);
        if (gNewFood.name[0] == '\0') return;
    } else {
        OpenDialog("OPEN_NEWFOOD", FOODOPENDIALOGPROC, window);
        if (gFoodValues[0] == kNoNewFoodOpen) return;
    }
    OpenDialog("NEW_FOOD", FOODDIALOGPROC, window);
}
