/*
 * Registers the window class, creates the window and runs the message loop. The install dialog
 * runs inside CreateWindow, from WM_CREATE, so the loop is reached after the dialog has closed and
 * a quit message has been posted.
 */
#include "install/winmain.h"

#include "install/install_window.h"
#include "platform/windows.h"

int InstallWinMain(HINSTANCE instance, HINSTANCE previous, const std::string& /*commandLine*/, int showCommand) {
    // A previous instance has already registered the class.
    if (!previous) {
        WNDCLASS windowClass;
        windowClass.lpfnWndProc = WNDPROC;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
        windowClass.hbrBackground = GetStockBrush(WHITE_BRUSH);
        windowClass.lpszClassName = kInstallClassName;
        if (!RegisterClass(windowClass)) {
            return 0;
        }
    }
    // Creating the window runs the whole installation (see WNDPROC).
    const HWND window = CreateWindow(kInstallClassName, "Quorvin", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, HWND(), HMENU(), instance);
    if (!window) {
        return 0;
    }
    ShowWindow(window, showCommand);
    UpdateWindow(window);

    MSG msg;
    // GetMessage answers 0 for WM_QUIT, whose wParam, the value given to PostQuitMessage, becomes
    // the exit code.
    while (GetMessage(&msg, HWND(), 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}
