// The dialog procedures of the planner, shared by every place that opens the same dialog.
#pragma once

#include <string>

#include "platform/win_types.h"

enum class DialogProcedureId {
    USERDIALOGPROC,
    USEROPENDIALOGPROC,
    USERWEIGHTGOALSDIALOGPROC,
    RDASDIALOGPROC,
    FOODSEARCHDIALOGPROC,
    FOODSEARCHPLANDIALOGPROC,
    FOODDIALOGPROC,
    FOODNEWNAMEDIALOGPROC,
    FOODOPENDIALOGPROC,
    FOODSORTDIALOGPROC,
    PLANDIALOGPROC,
    DAYPLANDIALOGPROC,
    PLANNEWNAMEDIALOGPROC,
    PLANOPENDIALOGPROC,
    PLANDELETEROWDIALOGPROC,
    EXERCISESEARCHDIALOGPROC,
    RECIPEDIALOGPROC,
    RECIPENEWNAMEDIALOGPROC,
    RECIPESAVEASDIALOGPROC,
    RECIPEOPENDIALOGPROC,
    RECIPEDELETEROWDIALOGPROC,
    GLOBALOPTIONSDIALOGPROC,
};
constexpr int kDialogProcedureCount = 22;

// nullptr while the subsystem that owns the dialog does not provide its procedure.
DialogProcedure DialogProcedureFor(DialogProcedureId id);

// Opens a dialog modally by resource name; answers its EndDialog result, or -1 when the
// resource or its procedure does not exist.
int OpenDialog(const std::string& resourceName, DialogProcedureId id, HWND owner);
