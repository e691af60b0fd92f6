#include "drivers/qt/desktop_program.h"

#include <QApplication>

#include "drivers/qt/qt_driver.h"
#include "drivers/qt/qt_printer.h"
#include "platform/profile.h"

int RunOnDesktop(int argc, char** argv, const ResourceSet& resources, WinMainFunction winMain) {
    QApplication application(argc, argv);
    QtDriver driver;
    UseSystemProfile();
    UseQtDefaultPrinter();
    return RunProgram(driver, resources, winMain);
}
