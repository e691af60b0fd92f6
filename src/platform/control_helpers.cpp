// The typed helpers of windowsx.h: each is one control message.
#include "platform/windows.h"

namespace {
// A negative index becomes a huge unsigned value, so the receiver has to convert it back to a
// signed type to recognise it.
WPARAM IndexParam(int index) { return static_cast<WPARAM>(index); }
// Narrowing keeps small negative results negative, which lets callers test for failure with `< 0`.
int AsInt(LRESULT value) { return static_cast<int>(value); }
}  // namespace

// The text goes to SendMessage as a string_view, not as a pointer packed into an LPARAM; inserting
// and finding do the same.
int ListBox_AddString(HWND list, std::string_view text) { return AsInt(SendMessage(list, LB_ADDSTRING, 0, text)); }
int ListBox_InsertString(HWND list, int index, std::string_view text) {
    return AsInt(SendMessage(list, LB_INSERTSTRING, IndexParam(index), text));
}
int ListBox_DeleteString(HWND list, int index) {
    return AsInt(SendMessage(list, LB_DELETESTRING, IndexParam(index), 0));
}
void ListBox_ResetContent(HWND list) { SendMessage(list, LB_RESETCONTENT, 0, 0); }
int ListBox_GetCount(HWND list) { return AsInt(SendMessage(list, LB_GETCOUNT, 0, 0)); }
// A negative result means no selection; callers must test for it before using the value as an
// index.
int ListBox_GetCurSel(HWND list) { return AsInt(SendMessage(list, LB_GETCURSEL, 0, 0)); }
int ListBox_SetCurSel(HWND list, int index) { return AsInt(SendMessage(list, LB_SETCURSEL, IndexParam(index), 0)); }
int ListBox_GetSel(HWND list, int index) { return AsInt(SendMessage(list, LB_GETSEL, IndexParam(index), 0)); }
// Here the index travels in lParam and the on/off flag in wParam, the reverse of the helpers that
// put the index in wParam.
int ListBox_SetSel(HWND list, BOOL select, int index) {
    return AsInt(SendMessage(list, LB_SETSEL, select ? 1 : 0, static_cast<LPARAM>(index)));
}
int ListBox_GetSelCount(HWND list) { return AsInt(SendMessage(list, LB_GETSELCOUNT, 0, 0)); }
// The address of a std::string is sent, not that of a character buffer, so the receiver must treat
// it as one. If it writes nothing, the result is an empty string.
std::string ListBox_GetText(HWND list, int index) {
    std::string text;
    SendMessage(list, LB_GETTEXT, IndexParam(index), &text);
    return text;
}
int ListBox_GetTextLen(HWND list, int index) { return AsInt(SendMessage(list, LB_GETTEXTLEN, IndexParam(index), 0)); }
int ListBox_FindString(HWND list, int startAfter, std::string_view prefix) {
    return AsInt(SendMessage(list, LB_FINDSTRING, IndexParam(startAfter), prefix));
}
int ListBox_FindStringExact(HWND list, int startAfter, std::string_view text) {
    return AsInt(SendMessage(list, LB_FINDSTRINGEXACT, IndexParam(startAfter), text));
}
void Edit_LimitText(HWND edit, int limit) { SendMessage(edit, EM_LIMITTEXT, static_cast<WPARAM>(limit), 0); }
void Button_SetCheck(HWND button, UINT check) { SendMessage(button, BM_SETCHECK, check, 0); }
UINT Button_GetCheck(HWND button) { return static_cast<UINT>(SendMessage(button, BM_GETCHECK, 0, 0)); }
// Callers turn redrawing off before filling a list and must turn it on again on every path.
void SetWindowRedraw(HWND window, BOOL redraw) { SendMessage(window, WM_SETREDRAW, redraw ? 1 : 0, 0); }
