/*
 * Opens a dialog from its resource name and the id of its procedure. OpenDialog looks the id up in
 * kProcedures, which is indexed by the id's number, and runs the dialog with the procedure found
 * there. An id whose entry is null opens nothing.
 */
#include "shell/dialog_procedures.h"

#include "nutrition/food_search_dialog.h"
#include "nutrition/food_search_plan_dialog.h"
#include "nutrition/food_sort_dialog.h"
#include "platform/windows.h"
#include "shell/main_window.h"
#include "user/energy_targets.h"
#include "user/options_dialog.h"
#include "user/rda_systems.h"
#include "user/user_dialog.h"
#include "user/user_file.h"

namespace {
// One entry per DialogProcedureId, in its order; each subsystem fills in its own.
constexpr DialogProcedure kProcedures[kDialogProcedureCount] = {
    USERDIALOGPROC,
    USEROPENDIALOGPROC,
    USERWEIGHTGOALSDIALOGPROC,
    RDASDIALOGPROC,
    FOODSEARCHDIALOGPROC,
    FOODSEARCHPLANDIALOGPROC,
    nullptr,  // FOODDIALOGPROC
    nullptr,  // FOODNEWNAMEDIALOGPROC
    nullptr,  // FOODOPENDIALOGPROC
    FOODSORTDIALOGPROC,
    nullptr,  // PLANDIALOGPROC
    nullptr,  // DAYPLANDIALOGPROC
    nullptr,  // PLANNEWNAMEDIALOGPROC
    nullptr,  // PLANOPENDIALOGPROC
    nullptr,  // PLANDELETEROWDIALOGPROC
    nullptr,  // EXERCISESEARCHDIALOGPROC
    nullptr,  // RECIPEDIALOGPROC
    nullptr,  // RECIPENEWNAMEDIALOGPROC
    nullptr,  // RECIPESAVEASDIALOGPROC
    nullptr,  // RECIPEOPENDIALOGPROC
    nullptr,  // RECIPEDELETEROWDIALOGPROC
    GLOBALOPTIONSDIALOGPROC,
};
// Catches a count that no longer matches the last id. It does not check the order of the entries,
// so a new id needs its entry at the same place in the table.
static_assert(static_cast<int>(DialogProcedureId::GLOBALOPTIONSDIALOGPROC) == kDialogProcedureCount - 1);
}  // namespace

// The id is used as an index without a range check, so it must be one of the enumerators.
DialogProcedure DialogProcedureFor(DialogProcedureId id) { return kProcedures[static_cast<int>(id)]; }

int OpenDialog(const std::string& resourceName, DialogProcedureId id, HWND owner) {
    DialogProcedure procedure = DialogProcedureFor(id);
    if (procedure == nullptr) {
        // The same value DialogBox answers when it cannot create a dialog, so callers can treat
        // both cases alike.
        return -1;
    }
    // The dialog is modal: the call returns when its procedure ends it, with the result given to
    // EndDialog.
    return DialogBox(gInstance, resourceName, owner, procedure);
}
