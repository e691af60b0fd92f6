// The buttons a message box shows for its MB_ type, first (default) button first.
#pragma once

#include <string>
#include <vector>

#include "platform/win_types.h"

struct MessageBoxButton {
    std::string name;  // as a script names it: ok, cancel, yes, no, abort, retry, ignore
    UINT answer = IDOK;
};

std::vector<MessageBoxButton> MessageBoxButtons(UINT style);

// A message box on screen, as the driver shows it to the script.
struct ShownMessageBox {
    std::string caption;
    std::string text;
    UINT style = MB_OK;
};
