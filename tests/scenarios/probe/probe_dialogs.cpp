/*
 * Puts up dialogs whose procedures write each command to the log before acting on it, so the log
 * keeps the true order even when one dialog opens another. The procedures return TRUE for what
 * they handle and FALSE to leave the rest to the dialog manager. The modal ones finish through
 * EndDialog, whose value DialogBox returns to the caller. The BUSY box is modeless instead:
 * RunBusyWork creates it and pumps messages itself, and BUSYPROC reports back through gStopped and
 * gBusyDialog.
 */
#include "probe/probe_dialogs.h"

#include "platform/windows.h"
#include "probe/probe_log.h"

namespace {

// A null handle while no box is up. Whoever destroys the box must reset it, as LetMessagesThrough
// passes it to IsDialogMessage.
HWND gBusyDialog;
bool gStopped = false;

std::string SelectedTexts(HWND list) {
    std::string texts;
    for (int i = 0; i < ListBox_GetCount(list); ++i) {
        // Each text brings its own leading blank, so "one" and "three" give " one three" and no
        // selection gives an empty string. The test for more than zero also leaves out the
        // negative error value.
        if (ListBox_GetSel(list, i) > 0) texts += " " + ListBox_GetText(list, i);
    }
    return texts;
}

BOOL BUSYPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message != WM_COMMAND) return FALSE;
    LogCommand("busy", wParam);
    gStopped = true;
    // The main window is enabled before the box goes. With its owner still disabled, Windows would
    // activate some other window when the box is destroyed.
    EnableWindow(GetParent(dialog), TRUE);
    DestroyWindow(dialog);
    gBusyDialog = HWND();
    return TRUE;
}

void LetMessagesThrough() {
    MSG msg;
    // gStopped is looked at before each message, so nothing more is taken once the box has been
    // stopped. PeekMessage does not wait, so an empty queue ends the loop and the work goes on.
    while (!gStopped && PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        // A modeless dialog gets its keyboard handling only through IsDialogMessage. A message it
        // has dealt with must not be dispatched a second time.
        if (!gBusyDialog || !IsDialogMessage(gBusyDialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
}

}  // namespace

BOOL FIELDSPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        Edit_LimitText(GetDlgItem(dialog, 102), 5);
        SetScrollRange(GetDlgItem(dialog, 104), SB_CTL, 0, 10, FALSE);
        return TRUE;
    case WM_HSCROLL:
        LogEvent("fields hscroll " + std::to_string(GET_WM_SCROLL_CODE(wParam)) + " " +
                 std::to_string(GET_WM_SCROLL_POS(wParam)) + " from " +
                 std::to_string(GetDlgCtrlID(LParamToHandle(lParam))));
        return TRUE;
    case WM_COMMAND:
        LogCommand("fields", wParam);
        if (GET_WM_COMMAND_ID(wParam) == IDOK) {
            LogEvent("fields name \"" + GetDlgItemText(dialog, 101) + "\" code \"" + GetDlgItemText(dialog, 102) +
                     "\"");
            EndDialog(dialog, IDOK);
        } else if (GET_WM_COMMAND_ID(wParam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
        } else if (GET_WM_COMMAND_ID(wParam) == 103) {
            CheckDlgButton(dialog, 103, !IsDlgButtonChecked(dialog, 103));
        }
        return TRUE;
    default: return FALSE;
    }
}

BOOL OUTERPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message != WM_COMMAND) return FALSE;
    LogCommand("outer", wParam);
    WORD id = GET_WM_COMMAND_ID(wParam);
    if (id == 201) {
        // Returns only once the inner dialog is closed, so its commands are logged between "outer
        // 201" and the answer. The answer is the id of the control that closed it.
        int answer = DialogBox(GetProgramInstance(), "inner", dialog, INNERPROC);
        LogEvent("inner answered " + std::to_string(answer));
    } else if (id == IDOK || id == IDCANCEL) {
        EndDialog(dialog, id);
    }
    return TRUE;
}

BOOL INNERPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message != WM_COMMAND) return FALSE;
    LogCommand("inner", wParam);
    EndDialog(dialog, GET_WM_COMMAND_ID(wParam));
    return TRUE;
}

BOOL LISTSPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    HWND sorted = GetDlgItem(dialog, 301), multiple = GetDlgItem(dialog, 302);
    switch (message) {
    case WM_INITDIALOG:
        for (const char* fruit : {"pear", "Apple", "fig"}) ListBox_AddString(sorted, fruit);
        for (const char* number : {"one", "two", "three"}) ListBox_AddString(multiple, number);
        return TRUE;
    case WM_COMMAND: {
        LogCommand("lists", wParam);
        WORD id = GET_WM_COMMAND_ID(wParam), code = GET_WM_COMMAND_CMD(wParam);
        // A list also reports focus changes and double clicks under the same id, so the
        // notification code is checked before the selection is logged.
        if (id == 301 && code == LBN_SELCHANGE)
            LogEvent("lists current " + ListBox_GetText(sorted, ListBox_GetCurSel(sorted)));
        if (id == 302 && code == LBN_SELCHANGE) LogEvent("lists selected" + SelectedTexts(multiple));
        if (id == 303) ListBox_AddString(sorted, "banana");
        if (id == IDOK || id == IDCANCEL) EndDialog(dialog, id);
        return TRUE;
    }
    default: return FALSE;
    }
}

void RunBusyWork(HWND main) {
    EnableWindow(main, FALSE);
    gStopped = false;
    gBusyDialog = CreateDialog(GetProgramInstance(), "BUSY", main, BUSYPROC);
    int page = 1;
    for (; page <= 3 && !gStopped; ++page) {
        LogEvent("page " + std::to_string(page));
        LetMessagesThrough();
    }
    if (gStopped) {
        // The loop still counts up after a stop: stopped during page 2, page is 3 here and 2 is
        // logged. BUSYPROC has already enabled the main window and destroyed the box, so nothing
        // is left to undo.
        LogEvent("stopped after page " + std::to_string(page - 1));
        return;
    }
    EnableWindow(main, TRUE);
    DestroyWindow(gBusyDialog);
    gBusyDialog = HWND();
    SetFocus(main);
    LogEvent("finished");
}
