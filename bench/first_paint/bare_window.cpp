// A bare Qt window with a menu bar, the measure of the planner's start-up.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "first_paint_report.h"

#ifdef QUORVIN_WITH_PRINTING
#include <cups/cups.h>

#include <QPrinterInfo>
#endif

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    FirstPaintReport::Install();
#ifdef QUORVIN_WITH_PRINTING
    // Linked as the planner links printing support, used only once a print starts.
    if (argc > 99) {
        cups_dest_t* destinations = nullptr;
        return QPrinterInfo::availablePrinterNames().size() + cupsGetDests(&destinations);
    }
#endif
    QWidget window;
    auto* bar = new QMenuBar(&window);
    for (const char* title : {"&User", "&Database", "&Exercise", "&Foods", "&Recipes", "&Analysis", "&Help"}) {
        QMenu* menu = bar->addMenu(QString::fromLatin1(title));
        menu->addAction(QStringLiteral("&Open"));
    }
    window.resize(800, 600);
    window.show();
    return application.exec();
}
