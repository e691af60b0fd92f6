// Running a program on the platform: the driver, the resources, then WinMain.
#pragma once

#include <string>

#include "platform/driver.h"
#include "platform/resources.h"
#include "platform/win_types.h"

using WinMainFunction = int (*)(HINSTANCE instance, HINSTANCE previous, const std::string& commandLine,
                                int showCommand);

// Runs one instance of the program. Window classes live as long as the process, as they live
// as long as the module on Windows: a second run in the same process gets a previous instance
// and finds its classes registered. Answers WinMain's result.
int RunProgram(Driver& driver, const ResourceSet& resources, WinMainFunction winMain, int showCommand = SW_SHOWNORMAL);

// A driver ends the run early (a script that has run out, a failed expectation): RunProgram
// unwinds to its caller and answers `exitCode`.
struct ProgramStopped {
    int exitCode = 0;
};
[[noreturn]] void StopProgram(int exitCode);

// Destroys every window and menu and empties the queue (tests start each run clean).
void ResetWindowing();
