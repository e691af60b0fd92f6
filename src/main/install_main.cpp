// install: the installer on the desktop.
#include "drivers/qt/desktop_program.h"
#include "install/winmain.h"
#include "resources/install_resources.h"

int main(int argc, char** argv) { return RunOnDesktop(argc, argv, InstallResources(), InstallWinMain); }
