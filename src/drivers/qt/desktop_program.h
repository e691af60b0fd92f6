// A program of the platform run on the desktop with the Qt driver.
#pragma once

#include "platform/program.h"

// Makes the application, reads the system profile (with the system's default printer when the
// profile names none) and runs the program; answers its exit code.
int RunOnDesktop(int argc, char** argv, const ResourceSet& resources, WinMainFunction winMain);
