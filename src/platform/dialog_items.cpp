// Dialog controls addressed by their number.
#include <algorithm>
#include <string>

#include "platform/window_table.h"
#include "platform/windows.h"

// Looks at the dialog's direct children in list order, so the first of two controls with the same
// number is the one found.
HWND GetDlgItem(HWND dialog, int id) {
    const WindowRecord* record = FindWindowRecord(dialog);
    if (!record) return HWND();
    for (HWND child : record->state.children) {
        const WindowRecord* control = FindWindowRecord(child);
        if (control && control->state.id == id) return child;
    }
    return HWND();
}

void SetDlgItemText(HWND dialog, int id, std::string_view text) { SetWindowText(GetDlgItem(dialog, id), text); }

std::string GetDlgItemText(HWND dialog, int id) { return GetWindowText(GetDlgItem(dialog, id)); }

int GetDlgItemText(HWND dialog, int id, char* buffer, int bufferSize) {
    return GetWindowText(GetDlgItem(dialog, id), buffer, bufferSize);
}

void SetDlgItemInt(HWND dialog, int id, int value, BOOL isSigned) {
    // Unsigned output reinterprets the bits: with a 32-bit int, -1 is written as 4294967295.
    SetDlgItemText(dialog, id, isSigned ? std::to_string(value) : std::to_string(static_cast<unsigned>(value)));
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, std::string_view text) {
    return SendMessage(GetDlgItem(dialog, id), message, wParam, text);
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, std::string* textOut) {
    return SendMessage(GetDlgItem(dialog, id), message, wParam, textOut);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND button = GetDlgItem(dialog, id);
    // A missing control is told apart here, because the answer of SendMessage is not passed on.
    if (!button) return FALSE;
    SendMessage(button, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
    const WindowRecord* record = FindWindowRecord(dialog);
    if (!record) return FALSE;
    // Works on a copy because each SendMessage runs a window procedure, which may change the child
    // list during the walk.
    std::vector<HWND> children = record->state.children;
    for (HWND child : children) {
        int id = GetDlgCtrlID(child);
        // Both ends of the range count. With 10, 12 and 11 given, 10 and 12 are cleared, 11 is
        // checked and other controls are untouched; a checkId outside the range clears the whole
        // group.
        if (id >= firstId && id <= lastId) SendMessage(child, BM_SETCHECK, id == checkId ? 1 : 0, 0);
    }
    return TRUE;
}

// Gives a plain int, such as a literal 0, an exact match, where it could otherwise also be taken
// for a null string pointer. The cast selects the LPARAM overload; without it the function would
// call itself.
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, int lParam) {
    return SendDlgItemMessage(dialog, id, message, wParam, static_cast<LPARAM>(lParam));
}
