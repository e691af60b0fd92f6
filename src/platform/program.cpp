// One run of a program: its driver, its resources and its instance. Classes outlive runs.
#include "platform/program.h"

#include "platform/model.h"
#include "platform/resets.h"
#include "platform/window_table.h"
#include "platform/windows.h"

namespace {
const ResourceSet* gResources = nullptr;
std::uint32_t gRuns = 0;
HINSTANCE gInstance;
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
    HINSTANCE previous = gInstance;
    gInstance = HINSTANCE(++gRuns);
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
