// quorvin-script: the planner run by an automation script.
#include "drivers/automation/script_runner.h"
#include "resources/quorvin_resources.h"
#include "shell/inspections.h"
#include "shell/winmain.h"

int main(int argc, char** argv) {
    RegisterQuorvinInspections();
    return RunScriptedProgram(argc, argv, QuorvinResources(), WinMain);
}
