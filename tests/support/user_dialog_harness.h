// Runs the planner and, the first time its main loop waits, does what the User menu would: sets
// up the shared state and opens one of the user dialogs on the main window. The script then drives
// the dialog and goes on in the main window once it has closed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/dialogs.h"
#include "support/printing_harness.h"
#include "user/user_dialog.h"
#include "user/user_file.h"

struct UserDialogRun : PlannerRun {
    int dialogResult = -1;  // the dialog's EndDialog answer, -1 when it did not close
    std::vector<ShownMessage> messages;
};

// Runs `action` from the main window at its first wait, then the rest of the script.
inline UserDialogRun RunFromMainWindow(const std::string& scriptText, const std::function<void()>& action) {
    UserDialogRun run;
    MeasuredPrinter unusedPrinter;
    static_cast<PlannerRun&>(run) = RunWithPrintingDriver(scriptText, unusedPrinter, run.messages, action);
    return run;
}

inline UserDialogRun RunUserDialog(const std::string& resourceName, DialogProcedure procedure,
                                   const std::string& script, const std::function<void()>& prepare) {
    int result = -1;
    UserDialogRun run = RunFromMainWindow(script, [&] {
        prepare();
        result = OpenDialog(resourceName, procedure, gMainWindow);
    });
    run.dialogResult = result;
    return run;
}

inline UserDialogRun RunUserInformation(
    const std::string& script, const std::function<void()>& prepare = [] {}) {
    return RunUserDialog("UserInformation", USERDIALOGPROC, script, prepare);
}

inline UserDialogRun RunUserOpen(
    const std::string& script, const std::function<void()>& prepare = [] {}) {
    return RunUserDialog("User_Open", USEROPENDIALOGPROC, script, prepare);
}
