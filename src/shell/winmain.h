// The planner's entry: start-up, the main window and the message loop.
#pragma once

#include <string>

#include "platform/win_types.h"

int WinMain(HINSTANCE instance, HINSTANCE previous, const std::string& commandLine, int showCommand);
