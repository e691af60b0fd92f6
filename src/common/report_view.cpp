/*
 * Switches the main window between its menu and a report with four buttons. CreateReportView must
 * run first, since the buttons and scrolling rest on the font metrics it stores. Entering sets the
 * kind and hands over to ShowReportMode, which sets mode, ranges and positions in that order;
 * leaving undoes this and may send a command that reopens the food search.
 */
#include "common/report_view.h"

#include "common/main_window.h"
#include "common/menu_commands.h"
#include "common/report_scrolling.h"
#include "common/report_view_state.h"
#include "platform/windows.h"

namespace {
constexpr int kTextReportCharacters = 86;

void TakeFontMetrics(HWND window) {
    HDC dc = GetDC(window);
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    ReleaseDC(window, dc);
    gCharWidth = metrics.tmAveCharWidth;
    gLineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    gTextReportWidth = kTextReportCharacters * gCharWidth;
}

HWND CreateReportButton(HWND window, UINT command, const char* text, DWORD kind, int x, int y, int width, int height) {
    // For a child window the menu argument is its identifier, so a click arrives as WM_COMMAND
    // carrying `command`.
    return CreateWindow("button", text, WS_CHILD | kind, x, y, width, height, window, HMENU(command), gInstance);
}

// The mode's radio buttons side by side with Done over Print, all in the header band.
void CreateReportButtons(HWND window) {
    // With a line height of 16 the height is 64 / 3 = 21: Done covers 2 to 23 and Print starts at
    // 25.
    int height = (4 * gLineHeight) / 3;
    int left = (3 * gCharWidth) / 2;
    gGraphicButton = CreateReportButton(window, CmdReportGraphic, "Graphic Report", BS_RADIOBUTTON, 13 * gCharWidth, 0,
                                        18 * gCharWidth, height);
    gTextButton = CreateReportButton(window, CmdReportText, "Text Report", BS_RADIOBUTTON, 13 * gCharWidth,
                                     gLineHeight + 4, 16 * gCharWidth, height);
    gDoneButton = CreateReportButton(window, CmdReportDone, "Done", BS_PUSHBUTTON, left, 2, 9 * gCharWidth, height);
    gPrintButton =
        CreateReportButton(window, CmdReportPrint, "Print", BS_PUSHBUTTON, left, height + 4, 9 * gCharWidth, height);
    for (HWND button : {gGraphicButton, gTextButton, gDoneButton, gPrintButton}) {
        ShowWindow(button, SW_HIDE);
    }
}

void ShowButton(HWND button, bool shown) { ShowWindow(button, shown ? SW_SHOW : SW_HIDE); }

// Also pushes the current maxima onto the bars, so callers set these first.
void ResetScrolling() {
    gVScrollPos = 0;
    gHScrollPos = 0;
    ApplyScrollState();
}
}  // namespace

void CreateReportView(HWND window) {
    TakeFontMetrics(window);
    CreateReportButtons(window);
}

void EnterReportView(int mode, ReportKind kind) {
    SetMenu(gMainWindow, HMENU());
    ShowButton(gDoneButton, true);
    ShowButton(gTextButton, true);
    ShowButton(gGraphicButton, true);
    // Set before the mode is shown, because the graphic ranges are looked up by kind.
    gReportKind = kind;
    ShowReportMode(mode);
    // Painted at once: a message that follows (a food's report with no user open) stands over
    // the report, not over an empty window.
    UpdateWindow(gMainWindow);
}

void ShowReportMode(int mode) {
    bool text = mode == CmdReportText;
    // BS_RADIOBUTTON does not check itself on a click, so both marks are set here.
    Button_SetCheck(gGraphicButton, text ? 0u : 1u);
    Button_SetCheck(gTextButton, text ? 1u : 0u);
    ShowButton(gPrintButton, text);
    // SetScrollRanges chooses text or graph ranges by this value, so it must already be the new
    // mode.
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
    // The ranges are zeroed by hand, and ResetScrolling then hides both bars.
    gVScrollMax = 0;
    gHScrollMax = 0;
    ResetScrolling();
    InvalidateRect(gMainWindow, nullptr, TRUE);
    SetMenu(gMainWindow, gMainMenu);
    if (gReturnToFoodSearch) {
        // Back through the main window, as the menu would: the food search lives above this view.
        SendMessage(gMainWindow, WM_COMMAND, WPARAM{CmdViewFoods}, LPARAM{0});
    }
}

void RefreshReportView() {
    // The zero size keeps the stored one; positions are cut to the new ranges rather than reset,
    // so the reader's place is kept where it still fits.
    ResizeReportView(0, 0);
    InvalidateRect(gMainWindow, nullptr, TRUE);
}
