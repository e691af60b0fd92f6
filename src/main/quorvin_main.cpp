// quorvin: the planner on the desktop.
#include "drivers/qt/desktop_program.h"
#include "resources/quorvin_resources.h"
#include "shell/winmain.h"

int main(int argc, char** argv) { return RunOnDesktop(argc, argv, QuorvinResources(), WinMain); }
