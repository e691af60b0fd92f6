// Help files are shown by the driver, and only when they can be read.
#include <fstream>

#include "platform/driver.h"
#include "platform/windows.h"

BOOL WinHelp(HWND owner, const std::string& helpFile, UINT command, DWORD) {
    Driver& driver = CurrentDriver();
    if (command == HELP_QUIT) {
        driver.closeHelp(helpFile);
        return TRUE;
    }
    if (!std::ifstream(helpFile, std::ios::binary).good()) return FALSE;
    driver.showHelp(owner, helpFile, command);
    return TRUE;
}
