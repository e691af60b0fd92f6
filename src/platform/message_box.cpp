// Message boxes are the driver's; the owner is disabled while one is up.
#include "platform/driver.h"
#include "platform/window_table.h"
#include "platform/windows.h"

int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT style) {
    HWND top = TopLevelOf(owner);
    bool disable = IsWindowEnabled(top) != FALSE;
    if (disable) EnableWindow(top, FALSE);
    int answer = CurrentDriver().messageBox(owner, text, caption, style);
    if (disable) EnableWindow(top, TRUE);
    return answer;
}
