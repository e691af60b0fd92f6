/*
 * Routes the main window's messages to the command, report view and quit code, and fills the
 * window in when it is created. Creation leaves the instance and menu handles in shared globals.
 * The options must be loaded before then, because they decide which menu items start out checked.
 */
#include "shell/window_procedure.h"

#include "common/main_window.h"
#include "common/menu_commands.h"
#include "common/report_paint.h"
#include "common/report_scrolling.h"
#include "common/report_view.h"
#include "platform/windows.h"
#include "shell/commands.h"
#include "user/options.h"

void CreateMainWindowContents(HWND window, HINSTANCE instance) {
    gInstance = instance;
    // Dialog procedures are plain functions here: their entries are ready without preparation.
    CreateReportView(window);
    gMainMenu = GetMenu(window);
    // Both option values are themselves menu command numbers, so MF_BYCOMMAND finds their items
    // without any translation.
    CheckMenuItem(gMainMenu, static_cast<UINT>(gOptions.database), MF_BYCOMMAND | MF_CHECKED);
    CheckMenuItem(gMainMenu, static_cast<UINT>(gOptions.rdaSystem), MF_BYCOMMAND | MF_CHECKED);
}

LRESULT WNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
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
