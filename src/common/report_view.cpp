/*
 * Switches the main window between its menu and the report view. Entering swaps the menu for the
 * buttons and hands over to ShowReportMode, which also serves later changes of mode; leaving
 * undoes both. Each switch updates the shared state first, then the scroll bars, and asks for a
 * full repaint last.
 */
#include "common/report_view.h"

#include "common/main_window.h"
#include "common/menu_commands.h"
#include "common/report_scrolling.h"
#include "common/report_view_state.h"
#include "platform/windows.h"

namespace {
void ShowButton(HWND button, bool shown) { ShowWindow(button, shown ? SW_SHOW : SW_HIDE); }

void ResetScrolling() {
    gVScrollPos = 0;
    gHScrollPos = 0;
    ApplyScrollState();
}
}  // namespace

void EnterReportView(int mode, int kind) {
    SetMenu(gMainWindow, HMENU());
    ShowButton(gDoneButton, true);
    ShowButton(gTextButton, true);
    ShowButton(gGraphicButton, true);
    // Set before ShowReportMode, whose scroll ranges depend on the kind.
    gReportKind = kind;
    ShowReportMode(mode);
}

void ShowReportMode(int mode) {
    bool text = mode == CmdReportText;
    Button_SetCheck(gGraphicButton, text ? 0u : 1u);
    Button_SetCheck(gTextButton, text ? 1u : 0u);
    ShowButton(gPrintButton, text);
    gViewMode = mode;
    SetScrollRanges();
    ResetScrolling();
    InvalidateRect(gMainWindow, nullptr, TRUE);
}

void LeaveReportView() {
    gViewMode = CmdReportNothing;
    for (HWND button : {gGraphicButton, gTextButton, gDoneButton, gPrintButton}) {
        ShowButton(button, false);
    }
    gVScrollMax = 0;
    gHScrollMax = 0;
    ResetScrolling();
    InvalidateRect(gMainWindow, nullptr, TRUE);
    SetMenu(gMainWindow, gMainMenu);
    // Comes last, since SendMessage returns only when the command has been handled: by then the
    // view is cleared and the menu is back.
    if (gReturnToFoodSearch) {
        // Back through the main window, as the menu would: the food search lives above this view.
        SendMessage(gMainWindow, WM_COMMAND, WPARAM{CmdViewFoods}, LPARAM{0});
    }
}

void RefreshReportView() {
    ResizeReportView(0, 0);
    InvalidateRect(gMainWindow, nullptr, TRUE);
}
