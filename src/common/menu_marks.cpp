/*
 * Applies a check mark or an enabled state to a run of main menu items by command number, both
 * ends included.
 */
#include "common/menu_marks.h"

#include "common/main_window.h"
#include "platform/windows.h"

void CheckOneMenuItem(UINT first, UINT last, UINT checked) {
    for (UINT item = first; item <= last; ++item) {
        CheckMenuItem(gMainMenu, item, MF_BYCOMMAND | MF_UNCHECKED);
    }
    // Checked last, so an item inside the run keeps its mark.
    CheckMenuItem(gMainMenu, checked, MF_BYCOMMAND | MF_CHECKED);
}

void SetMenuItemsState(UINT first, UINT last, UINT state) {
    for (UINT item = first; item <= last; ++item) {
        EnableMenuItem(gMainMenu, item, MF_BYCOMMAND | state);
    }
}
