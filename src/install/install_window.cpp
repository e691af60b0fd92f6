#include "install/install_window.h"

#include "install/install_dialog.h"
#include "platform/windows.h"

HWND gInstallWindow;

LRESULT WNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        gInstallWindow = window;
        // The program is the dialog: it ends when the dialog closes.
        DialogBox(GetProgramInstance(), "INSTALL", window, DIALOGPROC);
        PostQuitMessage(0);
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_COMMAND: return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}
