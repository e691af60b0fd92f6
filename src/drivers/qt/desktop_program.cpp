/*
 * Sets up Qt, the profile and the default printer, then leaves control to RunProgram.
 */
#include "drivers/qt/desktop_program.h"

#include <QApplication>
#include <QStyle>

#include "drivers/qt/focus_style.h"
#include "drivers/qt/printing_module.h"
#include "drivers/qt/qt_driver.h"
#include "platform/profile.h"

int RunOnDesktop(int argc, char** argv, const ResourceSet& resources, WinMainFunction winMain) {
    QApplication application(argc, argv);
    application.setStyle(new FocusStyle(QApplication::style()->name()));
    // Declared after the application, so it is destroyed first.
    QtDriver driver;
    UseSystemProfile();
    UseQtDefaultPrinter();
    return RunProgram(driver, resources, winMain);
}
