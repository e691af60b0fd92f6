// The operations application code calls: windows, messages, dialogs, controls, menus, message
// boxes, cursors, drawing, printing, the profile and help. Files are in files.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win_types.h"

// ---- classes and windows ----------------------------------------------------------------------
BOOL RegisterClass(const WNDCLASS& wc);
BOOL GetClassInfo(HINSTANCE instance, const std::string& className, WNDCLASS* out);
// WM_CREATE carries the program instance in its lParam.
HWND CreateWindow(const std::string& className, const std::string& windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menuOrId, HINSTANCE instance);
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
BOOL ShowWindow(HWND window, int showCommand);
BOOL IsWindowVisible(HWND window);
void UpdateWindow(HWND window);
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
void SetWindowText(HWND window, std::string_view text);
std::string GetWindowText(HWND window);
int GetWindowText(HWND window, char* buffer, int bufferSize);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
void GetClientRect(HWND window, RECT* out);
void GetWindowRect(HWND window, RECT* out);
HWND GetParent(HWND window);
// The program's top-level windows and dialogs, bottom first (the windows EnumTaskWindows visits).
std::vector<HWND> GetTaskWindows();
int GetDlgCtrlID(HWND control);
HWND SetFocus(HWND window);
HWND GetFocus();
HWND GetActiveWindow();
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// ---- messages ---------------------------------------------------------------------------------
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// A plain int (a literal 0 would otherwise read as a null text pointer as well).
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, int lParam);
// Messages that carry text in (WM_SETTEXT, LB_ADDSTRING, LB_INSERTSTRING, LB_FINDSTRING...).
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, std::string_view text);
// Messages that carry text out (WM_GETTEXT, LB_GETTEXT).
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, std::string* textOut);
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// Waits for a message; answers FALSE for WM_QUIT. While the queue is empty it generates WM_PAINT
// for invalid windows and otherwise asks the driver for the user's next input.
BOOL GetMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax);
constexpr UINT PM_NOREMOVE = 0;
constexpr UINT PM_REMOVE = 1;
BOOL PeekMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
BOOL IsDialogMessage(HWND dialog, MSG* msg);

// ---- dialogs ----------------------------------------------------------------------------------
// Modal: runs its own loop with the owner disabled; answers the EndDialog result, -1 when the
// resource does not exist. Resource names are looked up without regard to case.
int DialogBox(HINSTANCE instance, const std::string& resourceName, HWND owner, DialogProcedure procedure);
HWND CreateDialog(HINSTANCE instance, const std::string& resourceName, HWND owner, DialogProcedure procedure);
BOOL EndDialog(HWND dialog, int result);
// The resource name a dialog was made from, as written in the script (empty for other windows).
std::string GetDialogResourceName(HWND dialog);
HWND GetDlgItem(HWND dialog, int id);
// The visible, enabled tab stop after `control` (before it when `previous`), going round; a group
// of radio buttons is one stop, reached at its checked button. 0 when the dialog has none.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
void SetDlgItemText(HWND dialog, int id, std::string_view text);
std::string GetDlgItemText(HWND dialog, int id);
// Copies at most bufferSize - 1 characters and terminates; answers the number copied.
int GetDlgItemText(HWND dialog, int id, char* buffer, int bufferSize);
void SetDlgItemInt(HWND dialog, int id, int value, BOOL isSigned);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, int lParam);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, std::string_view text);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, std::string* textOut);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);

// ---- typed control helpers (Windows' windowsx.h) ----------------------------------------------
int ListBox_AddString(HWND list, std::string_view text);
int ListBox_InsertString(HWND list, int index, std::string_view text);
int ListBox_DeleteString(HWND list, int index);
void ListBox_ResetContent(HWND list);
int ListBox_GetCount(HWND list);
int ListBox_GetCurSel(HWND list);
int ListBox_SetCurSel(HWND list, int index);
int ListBox_GetSel(HWND list, int index);
int ListBox_SetSel(HWND list, BOOL select, int index);
int ListBox_GetSelCount(HWND list);
std::string ListBox_GetText(HWND list, int index);
int ListBox_GetTextLen(HWND list, int index);
int ListBox_FindString(HWND list, int startAfter, std::string_view prefix);
int ListBox_FindStringExact(HWND list, int startAfter, std::string_view text);
void Edit_LimitText(HWND edit, int limit);
void Button_SetCheck(HWND button, UINT check);
UINT Button_GetCheck(HWND button);
void SetWindowRedraw(HWND window, BOOL redraw);

// ---- scroll bars (the window's own with SB_VERT / SB_HORZ, a control with SB_CTL) ----------------
int SetScrollPos(HWND window, int bar, int position, BOOL redraw);
int GetScrollPos(HWND window, int bar);
void SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw);
void GetScrollRange(HWND window, int bar, int* minimum, int* maximum);

// ---- menus ------------------------------------------------------------------------------------
HMENU LoadMenu(HINSTANCE instance, const std::string& resourceName);
HMENU GetMenu(HWND window);
// Puts a menu on the window or removes it (0); the client size changes and WM_SIZE follows.
BOOL SetMenu(HWND window, HMENU menu);
void DrawMenuBar(HWND window);
// Answer the previous state (MF_CHECKED / MF_GRAYED bits), MENU_ITEM_MISSING for an unknown item.
UINT CheckMenuItem(HMENU menu, UINT id, UINT flags);
UINT EnableMenuItem(HMENU menu, UINT id, UINT flags);
UINT GetMenuState(HMENU menu, UINT id, UINT flags);
BOOL DestroyMenu(HMENU menu);

// ---- message boxes and cursors ----------------------------------------------------------------
int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT style);
HCURSOR LoadCursor(HINSTANCE instance, int cursorId);
HCURSOR SetCursor(HCURSOR cursor);
int ShowCursor(BOOL show);

// ---- painting ---------------------------------------------------------------------------------
void InvalidateRect(HWND window, const RECT* rect, BOOL erase);
void ValidateRect(HWND window, const RECT* rect);
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
void EndPaint(HWND window, const PAINTSTRUCT* paint);
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
// Moves the pixels of scrollRect (clipped to clipRect) by dx, dy and invalidates what is uncovered.
void ScrollWindow(HWND window, int dx, int dy, const RECT* scrollRect, const RECT* clipRect);

// ---- drawing ----------------------------------------------------------------------------------
HFONT GetStockFont(int stockFont);
HPEN GetStockPen(int stockPen);
HBRUSH GetStockBrush(int stockBrush);
HFONT CreateFont(int height, int width, int weight, BOOL fixedPitch, const std::string& face);
HPEN CreatePen(int style, int width, COLORREF colour);
HBRUSH CreateSolidBrush(COLORREF colour);
HFONT SelectObject(HDC dc, HFONT font);
HPEN SelectObject(HDC dc, HPEN pen);
HBRUSH SelectObject(HDC dc, HBRUSH brush);
HBITMAP SelectObject(HDC dc, HBITMAP bitmap);
BOOL DeleteObject(HFONT font);
BOOL DeleteObject(HPEN pen);
BOOL DeleteObject(HBRUSH brush);
BOOL DeleteObject(HBITMAP bitmap);
int SetBkMode(HDC dc, int mode);
COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF SetBkColor(HDC dc, COLORREF colour);
BOOL TextOut(HDC dc, int x, int y, std::string_view text);
SIZE GetTextExtent(HDC dc, std::string_view text);
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* out);
int GetDeviceCaps(HDC dc, int index);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
POINT MoveTo(HDC dc, int x, int y);
BOOL LineTo(HDC dc, int x, int y);
int SetMapMode(HDC dc, int mode);
int GetMapMode(HDC dc);
BOOL DPtoLP(HDC dc, POINT* points, int count);
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
BOOL BitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop);
HBITMAP LoadBitmap(HINSTANCE instance, const std::string& resourceName);
SIZE GetBitmapSize(HBITMAP bitmap);
HICON LoadIcon(HINSTANCE instance, const std::string& resourceName);

// ---- printing ---------------------------------------------------------------------------------
// A printer context for driver / device / port; 0 when the driver is unknown or cannot start.
HDC CreateDC(const std::string& driver, const std::string& device, const std::string& port);
int SetAbortProc(HDC printer, AbortProcedure procedure);
int StartDoc(HDC printer, const DOCINFO& doc);
int StartPage(HDC printer);
int EndPage(HDC printer);
int EndDoc(HDC printer);
int AbortDoc(HDC printer);
// Why the printer's last failed step failed; empty when it cannot say.
std::string GetPrinterFailureCause(HDC printer);
// The printer the person picks in the desktop's print dialog; nullopt when cancelled or when the
// desktop has none (a scripted run).
std::optional<PrinterChoice> ChoosePrinter(HWND owner);

// ---- system profile (win.ini) -----------------------------------------------------------------
// Copies at most bufferSize - 1 characters and terminates; answers the number copied.
int GetProfileString(const std::string& section, const std::string& key, const std::string& fallback, char* buffer,
                     int bufferSize);
std::string GetProfileString(const std::string& section, const std::string& key, const std::string& fallback);
// Sets the key in the section of the profile file, adding either where missing; false when the file
// could not be written (it is then as it was).
BOOL WriteProfileString(const std::string& section, const std::string& key, const std::string& value);

// ---- help ---------------------------------------------------------------------------------------
BOOL WinHelp(HWND owner, const std::string& helpFile, UINT command, DWORD data);

// ---- program instance ---------------------------------------------------------------------------
HINSTANCE GetProgramInstance();
