// The user's input, as drivers deliver it. Each call checks that the target can take input now
// (it exists, belongs to the active window, is visible and enabled; a menu item is on the window
// and not greyed) and answers an empty string when it queued the input, otherwise why not.
// The queued input is carried out when a message loop dispatches it, in Windows' order: focus
// changes (kill-focus before set-focus notifications) first, then the command.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win_types.h"

std::string PostMenuCommand(HWND window, UINT commandId);
std::string PostClick(HWND button);
// Replaces an edit field's text (cut to its limit), then one EN_CHANGE.
std::string PostTyping(HWND edit, const std::string& text);
std::string PostFocus(HWND control);
// The list's selection becomes exactly these items, then LBN_SELCHANGE if the list notifies.
std::string PostSelection(HWND list, const std::vector<int>& items);
std::string PostDoubleClick(HWND list, int item);
// A key to `window`: VK_RETURN, VK_ESCAPE, VK_TAB (`shift` for Shift+Tab), VK_UP, VK_DOWN, VK_PRIOR
// or VK_NEXT. In a dialog the procedure is offered it first (WM_DIALOGKEY); then Enter gives the
// focused push button's command, else the default push button's, IDOK when none (a line break in
// a multi-line field with ES_WANTRETURN instead), Escape IDCANCEL, Tab the next tab stop, the
// arrows a move within a radio group or a list. Elsewhere the focused window gets WM_KEYDOWN.
std::string PostKey(HWND window, WPARAM virtualKey, bool shift = false);
// A scroll bar control (bar SB_CTL) or a window's own bar (SB_VERT / SB_HORZ).
std::string PostScroll(HWND window, int bar, int code, int position);
std::string PostResize(HWND window, int clientWidth, int clientHeight);
std::string PostMinimize(HWND window);
std::string PostRestore(HWND window);
// A dialog gets WM_COMMAND IDCANCEL; a top-level window WM_CLOSE.
std::string PostClose(HWND window);

// A number for the user input being carried out, new for each one (and again when one carried out
// inside it has ended); 0 while none is. What was checked under one number still holds for it.
std::uint64_t InputUnderWay();
