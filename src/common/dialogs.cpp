/*
 * Opens a modal dialog from gInstance's resources and returns once it closes.
 */
#include "common/dialogs.h"

#include "common/main_window.h"
#include "platform/windows.h"

int OpenDialog(const std::string& resourceName, DialogProcedure procedure, HWND owner) {
    return DialogBox(gInstance, resourceName, owner, procedure);
}
