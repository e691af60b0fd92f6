// install-script: the installer run by an automation script.
#include "drivers/automation/script_runner.h"
#include "install/winmain.h"
#include "resources/install_resources.h"

int main(int argc, char** argv) { return RunScriptedProgram(argc, argv, InstallResources(), InstallWinMain); }
