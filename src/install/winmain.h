// The installer's entry: the window class, the window and the message loop.
#pragma once

#include <string>

#include "platform/win_types.h"

int InstallWinMain(HINSTANCE instance, HINSTANCE previous, const std::string& commandLine, int showCommand);
