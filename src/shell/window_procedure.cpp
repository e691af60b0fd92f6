/*
 * Receives the main window's messages: creation is handled here, while commands, size, painting
 * and scrolling go on to their handlers and the rest to DefWindowProc. Creation has a fixed order.
 * The font metrics come first because the buttons are placed in units of them, and gInstance is
 * set before the buttons that are created with it.
 */
#include "shell/window_procedure.h"

#include "common/main_window.h"
#include "common/menu_commands.h"
#include "common/report_paint.h"
#include "common/report_scrolling.h"
#include "platform/windows.h"
#include "shell/commands.h"
#include "user/options.h"

namespace {
void TakeFontMetrics(HWND window) {
    HDC dc = GetDC(window);
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    ReleaseDC(window, dc);
    gCharWidth = metrics.tmAveCharWidth;
    // The external leading is the gap the font asks for between lines; tmHeight does not include
    // it.
    gLineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    // The report widths follow the average character: at 8 pixels they are 688, 48 and 64.
    gTextReportWidth = 86 * gCharWidth;
    gNutrientColumnWidth = 6 * gCharWidth;
    gWeightColumnWidth = 8 * gCharWidth;
}

HWND CreateReportButton(HWND window, UINT command, const char* text, DWORD kind, int x, int y, int width, int height) {
    // For a child window the menu argument carries the control's number, so a click arrives at
    // WNDPROC as WM_COMMAND with that number.
    return CreateWindow("button", text, WS_CHILD | kind, x, y, width, height, window, HMENU(command), gInstance);
}

void CreateReportButtons(HWND window) {
    // Multiplying before dividing keeps the thirds and halves until the last step: a line height
    // of 16 gives 21, a character width of 8 gives a left edge of 12.
    int height = (4 * gLineHeight) / 3;
    int left = (3 * gCharWidth) / 2;
    gGraphicButton = CreateReportButton(window, CmdReportGraphic, "Graphic Report", BS_RADIOBUTTON, 13 * gCharWidth, 0,
                                        18 * gCharWidth, height);
    gTextButton = CreateReportButton(window, CmdReportText, "Text Report", BS_RADIOBUTTON, 13 * gCharWidth,
                                     gLineHeight + 4, 16 * gCharWidth, height);
    gDoneButton = CreateReportButton(window, CmdReportDone, "Done", BS_PUSHBUTTON, left, 2, 9 * gCharWidth, height);
    gPrintButton =
        CreateReportButton(window, CmdReportPrint, "Print", BS_PUSHBUTTON, left, height + 4, 9 * gCharWidth, height);
    // No report is on view yet, so the buttons start hidden.
    for (HWND button : {gGraphicButton, gTextButton, gDoneButton, gPrintButton}) {
        ShowWindow(button, SW_HIDE);
    }
}
}  // namespace

void CreateMainWindowContents(HWND window, HINSTANCE instance) {
    TakeFontMetrics(window);
    gInstance = instance;
    // Dialog procedures are plain functions here: their entries are ready without preparation.
    CreateReportButtons(window);
    gMainMenu = GetMenu(window);
    // The option values are themselves menu command numbers, so they name the items to check.
    // gOptions must hold the run's choices before the window is created.
    CheckMenuItem(gMainMenu, static_cast<UINT>(gOptions.database), MF_BYCOMMAND | MF_CHECKED);
    CheckMenuItem(gMainMenu, static_cast<UINT>(gOptions.rdaSystem), MF_BYCOMMAND | MF_CHECKED);
}

LRESULT WNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // Answering 0 lets the creation go on; -1 would destroy the window.
    case WM_CREATE: CreateMainWindowContents(window, HINSTANCE(static_cast<std::uint32_t>(lParam))); return 0;
    case WM_COMMAND: return HandleCommand(window, GET_WM_COMMAND_ID(wParam), wParam, lParam);
    // The low word is the new client width, the high word its height.
    case WM_SIZE: ResizeReportView(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam))); return 0;
    case WM_PAINT: PaintReportView(window); return 0;
    case WM_VSCROLL: ScrollReportVertically(GET_WM_SCROLL_CODE(wParam), GET_WM_SCROLL_POS(wParam)); return 0;
    case WM_HSCROLL: ScrollReportHorizontally(GET_WM_SCROLL_CODE(wParam), GET_WM_SCROLL_POS(wParam)); return 0;
    case WM_DESTROY: CloseHelpAndQuit(window); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}
