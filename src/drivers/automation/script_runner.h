// The main program of a scripted twin: `NAME SCRIPT` (or `-` for standard input) runs the
// program under the automation driver and answers the exit status of the run.
#pragma once

#include "platform/program.h"

int RunScriptedProgram(int argc, char** argv, const ResourceSet& resources, WinMainFunction winMain);
