// Modal and modeless dialogs. A modal dialog runs its own loop with its owner disabled; commands
// do not end it, only EndDialog does. A quit request met in the loop ends the dialog and is
// posted again for the loop outside.
#include "platform/dialog_internal.h"
#include "platform/model.h"
#include "platform/window_ops.h"
#include "platform/windows.h"

namespace {
// Builds the dialog hidden, disables the owner if modal, sends WM_INITDIALOG, then sets the focus
// and shows the window. Answers 0 if the dialog is gone at the end, but a dialog that was ended
// and not destroyed still gives its handle.
HWND OpenDialog(const DialogTemplate& dialog, HWND owner, DialogProcedure procedure, bool modal) {
    owner = TopLevelOf(owner);
    HWND window = BuildDialog(dialog, owner, procedure, modal);
    WindowRecord* record = FindWindowRecord(window);
    if (!record) return HWND();
    // An owner that is already disabled is not recorded, so closing this dialog does not enable a
    // window that something else disabled.
    if (modal && owner && IsWindowEnabled(owner)) {
        record->disabledOwner = owner;
        EnableWindow(owner, FALSE);
    }
    HWND first = FirstTabStop(window);
    LRESULT defaultFocus = SendMessage(window, WM_INITDIALOG, first.value, 0);
    record = FindWindowRecord(window);
    if (!record) return HWND();
    // A nonzero answer to WM_INITDIALOG asks for the default focus; with 0 the focus is left where
    // the procedure put it. A dialog without a tab stop takes the focus itself.
    if (defaultFocus) SetFocus(first ? first : window);
    // Each step may run the procedure, which may end or destroy its dialog.
    record = FindWindowRecord(window);
    if (record && !record->dialogEnded && (modal || (dialog.style & WS_VISIBLE))) ShowWindow(window, SW_SHOW);
    record = FindWindowRecord(window);
    if (record && !record->dialogEnded && !IsWithin(GetFocus(), window)) SetFocus(window);
    return FindWindowRecord(window) ? window : HWND();
}

void EnableOwnerAgain(WindowRecord& record) {
    HWND owner = record.disabledOwner;
    // Cleared before the owner is enabled, so a second call for the same dialog does nothing.
    record.disabledOwner = HWND();
    if (owner) EnableWindow(owner, TRUE);
}

void RunModalLoop(HWND dialog) {
    for (;;) {
        const WindowRecord* record = FindWindowRecord(dialog);
        // Tested before every wait, so a handler that ends the dialog stops the loop without
        // needing another message.
        if (!record || record->dialogEnded) return;
        MSG msg;
        if (!GetMessage(&msg, HWND(), 0, 0)) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (!IsDialogMessage(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
}
}  // namespace

LRESULT DialogWindowProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    const WindowRecord* record = FindWindowRecord(dialog);
    DialogProcedure procedure = record ? record->dialogProcedure : nullptr;
    // The answer goes back unchanged, because OpenDialog reads it as the focus choice; elsewhere a
    // nonzero answer only means that the message was handled.
    if (message == WM_INITDIALOG) return procedure ? procedure(dialog, message, wParam, lParam) : TRUE;
    if (procedure && procedure(dialog, message, wParam, lParam)) return TRUE;
    if (message == WM_CLOSE) {
        // Closing is turned into a click on Cancel, and the procedure decides what follows.
        // Nothing is destroyed here.
        SendMessage(dialog, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), HandleToLParam(GetDlgItem(dialog, IDCANCEL)));
        return 0;
    }
    return DefWindowProc(dialog, message, wParam, lParam);
}

int DialogBox(HINSTANCE, const std::string& resourceName, HWND owner, DialogProcedure procedure) {
    const DialogTemplate* dialog = ProgramResources().findDialog(resourceName);
    if (!dialog) return -1;
    HWND previousFocus = GetFocus();
    // Must be read before OpenDialog disables the owner. The dialog's record holds the same handle
    // but vanishes with the dialog, so this copy is what the failure paths use.
    HWND disabledOwner = IsWindowEnabled(TopLevelOf(owner)) ? TopLevelOf(owner) : HWND();
    HWND window = OpenDialog(*dialog, owner, procedure, true);
    if (!window) {
        if (disabledOwner) EnableWindow(disabledOwner, TRUE);
        return -1;
    }
    RunModalLoop(window);
    int result = 0;
    if (WindowRecord* record = FindWindowRecord(window)) {
        result = record->dialogResult;
        // Does nothing after EndDialog, but a quit request leaves the loop with the owner still
        // disabled.
        EnableOwnerAgain(*record);
        DestroyWindow(window);
    } else if (disabledOwner) {
        // The procedure destroyed its dialog without ending it.
        EnableWindow(disabledOwner, TRUE);
    }
    if (IsWindow(previousFocus)) SetFocus(previousFocus);
    return result;
}

HWND CreateDialog(HINSTANCE, const std::string& resourceName, HWND owner, DialogProcedure procedure) {
    const DialogTemplate* dialog = ProgramResources().findDialog(resourceName);
    return dialog ? OpenDialog(*dialog, owner, procedure, false) : HWND();
}

BOOL EndDialog(HWND dialog, int result) {
    WindowRecord* record = FindWindowRecord(dialog);
    if (!record || record->state.kind != WindowKind::Dialog) return FALSE;
    record->dialogResult = result;
    // Only marks and hides the dialog, so it can be called from inside the dialog's own procedure;
    // for a modal one, DialogBox destroys the window after its loop has returned.
    record->dialogEnded = true;
    EnableOwnerAgain(*record);
    HWND focus = GetFocus();
    // Takes the focus off a control before its dialog is hidden.
    if (focus != dialog && IsWithin(focus, dialog)) SetFocus(dialog);
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

std::string GetDialogResourceName(HWND dialog) {
    const WindowRecord* record = FindWindowRecord(dialog);
    return record ? record->state.resourceName : std::string();
}
