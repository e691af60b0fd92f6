/*
 * Starts the program and runs its message loop. The tables are reset first, then the window class
 * is registered, the window created, shown and painted, and the title picture drawn before
 * messages are fetched.
 */
#include "shell/winmain.h"

#include "common/main_window.h"
#include "platform/windows.h"
#include "shell/session.h"
#include "shell/title_picture.h"
#include "shell/window_procedure.h"

namespace {
void RegisterMainWindowClass(HINSTANCE instance) {
    WNDCLASS wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = WNDPROC;
    wc.hInstance = instance;
    wc.hIcon = LoadIcon(instance, kProgramIconName);
    wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    wc.hbrBackground = GetStockBrush(WHITE_BRUSH);
    wc.lpszMenuName = kMainMenuName;
    wc.lpszClassName = kMainWindowClass;
    RegisterClass(wc);
}
}  // namespace

int WinMain(HINSTANCE instance, HINSTANCE previous, const std::string&, int showCommand) {
    // Every instance prepares its own tables, so this comes before the test for an earlier one.
    InitSession();
    if (!previous) {
        RegisterMainWindowClass(instance);
    }
    // WM_CREATE arrives during this call, before gMainWindow is assigned, so the creation code
    // must work with the window it is handed.
    gMainWindow = CreateWindow(kMainWindowClass, kMainWindowText, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, HWND(), HMENU(), instance);
    ShowWindow(gMainWindow, showCommand);
    // Paints at once, so that the first paint does not wipe out the picture drawn next.
    UpdateWindow(gMainWindow);
    ShowTitlePicture();
    MSG msg;
    // GetMessage answers 0 at WM_QUIT, whose wParam is the exit code.
    while (GetMessage(&msg, HWND(), 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}
