#include "recipes/recipe_commands.h"

#include "common/dialogs.h"
#include "common/menu_commands.h"
#include "recipes/recipe_dialogs.h"
#include "recipes/recipe_repair.h"
#include "recipes/recipe_table.h"

void HandleRecipeCommand(HWND window, UINT command) {
    // A save or a delete cut short may have left a recipe and its food line disagreeing.
    RepairRecipeFoods();
    if (command == CmdNewRecipe) {
        ClearRecipe();
        OpenDialog("RECIPE_NEWNAME", RECIPENEWNAMEDIALOGPROC, window);
    } else {
        OpenDialog("RECIPE_OPEN", RECIPEOPENDIALOGPROC, window);
    }
    if (gRecipe.name[0] != '\0') OpenDialog("RECIPE", RECIPEDIALOGPROC, window);
}
