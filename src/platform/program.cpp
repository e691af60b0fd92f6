// One run of a program: its driver, its resources and its instance. Classes outlive runs.
#include "platform/program.h"

#include <map>

#include "platform/model.h"
#include "platform/resets.h"
#include "platform/window_table.h"
#include "platform/windows.h"

namespace {
const ResourceSet* gResources = nullptr;
std::uint32_t gRuns = 0;
HINSTANCE gInstance;
// The last instance of each program (module) run in this process: only the same program's
// earlier instance is a previous instance, as on Windows.
std::map<WinMainFunction, HINSTANCE> gLastInstanceOf;
}  // namespace

void SetProgramResources(const ResourceSet* resources) { gResources = resources; }

const ResourceSet& ProgramResources() {
    static const ResourceSet empty;
    return gResources ? *gResources : empty;
}

HINSTANCE GetProgramInstance() { return gInstance; }

int RunProgram(Driver& driver, const ResourceSet& resources, WinMainFunction winMain, int showCommand) {
    SetDriver(&driver);
    SetProgramResources(&resources);
    ResetWindowing();
    HINSTANCE previous = gLastInstanceOf[winMain];
    gInstance = HINSTANCE(++gRuns);
    gLastInstanceOf[winMain] = gInstance;
    try {
        return winMain(gInstance, previous, std::string(), showCommand);
    } catch (const ProgramStopped& stopped) {
        return stopped.exitCode;
    }
}

void StopProgram(int exitCode) { throw ProgramStopped{exitCode}; }

void ResetWindowing() {
    ClearWindowTable();
    ResetMessageQueue();
    ResetPendingInput();
    ResetFocus();
    ResetPainting();
    ResetMenus();
    ResetDeviceContexts();
    ResetGdi();
    ResetCursor();
}
