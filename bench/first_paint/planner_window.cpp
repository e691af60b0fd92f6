// The planner as installed, reporting its first paint.
#include <QCoreApplication>

#include "drivers/qt/desktop_program.h"
#include "first_paint_report.h"
#include "resources/quorvin_resources.h"
#include "shell/winmain.h"

namespace {
void InstallReport() { FirstPaintReport::Install(); }
}  // namespace
Q_COREAPP_STARTUP_FUNCTION(InstallReport)

int main(int argc, char** argv) { return RunOnDesktop(argc, argv, QuorvinResources(), WinMain); }
