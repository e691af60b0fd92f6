// What the probe's procedures received, in order; `dump log` prints it and starts afresh.
#pragma once

#include <string>

#include "platform/win_types.h"

void LogEvent(const std::string& event);
// "WHO ID NOTIFICATION" for a WM_COMMAND.
void LogCommand(const std::string& who, WPARAM wParam);
void RegisterProbeLog();
