// The desktop's print dialog, as the planner opens it when no printer is set up: what the person
// picks there is the device the profile keeps.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

#include "qt/desktop_run.h"
#include "qt/print_module.h"
#include "qt/print_server.h"
#include "support/working_directory.h"

namespace {

// Picks the printer whose entry in the dialog's list contains `entry`, then presses Print (or
// closes the dialog when `accept` is false).
std::optional<PrinterChoice> Choose(const QString& entry, const std::function<void(QDialog&)>& alsoDo = {},
                                    bool accept = true) {
    TestApplication();
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        shown = true;
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        int index = -1;
        for (int i = 0; printers && i < printers->count(); ++i) {
            if (printers->itemText(i).contains(entry)) index = i;
        }
        if (index < 0) {
            ADD_FAILURE() << "no entry " << entry.toStdString() << " in the print dialog";
            dialog->reject();
            return;
        }
        printers->setCurrentIndex(index);
        if (alsoDo) alsoDo(*dialog);
        accept ? dialog->accept() : dialog->reject();
    });
    std::optional<PrinterChoice> choice = Printing().choosePrinter(nullptr);
    EXPECT_TRUE(shown) << "no print dialog was shown";
    return choice;
}

void FileName(QDialog& dialog, const QString& name) {
    auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(file, nullptr);
    file->setText(name);
}

class PrintDialogChoice : public ::testing::Test {
protected:
    WorkingDirectory directory;
};

TEST_F(PrintDialogChoice, APdfFileIsThePdfDriverWithTheFileAsItsPort) {
    QString path = QDir::current().absoluteFilePath(QStringLiteral("picked.pdf"));
    std::optional<PrinterChoice> choice = Choose(QStringLiteral("PDF"), [&](QDialog& d) { FileName(d, path); });
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->device, "PDF");
    EXPECT_EQ(choice->driver, "pdf");
    EXPECT_EQ(choice->port, path.toStdString());
    // The printer opens as the profile will name it.
    EXPECT_NE(Printing().openPrinter(choice->driver, choice->device, choice->port), nullptr);
}

TEST_F(PrintDialogChoice, ClosingTheDialogChoosesNothing) { EXPECT_FALSE(Choose(QStringLiteral("PDF"), {}, false)); }

TEST_F(PrintDialogChoice, AQueueOfTheServerIsTheCupsDriverOnThatQueue) {
    CupsServer server;
    std::string why;
    if (!server.start(why)) GTEST_SKIP() << "no CUPS server for the test: " << why;
    server.addQueue("Office");
    std::optional<PrinterChoice> choice = Choose(QStringLiteral("Office"));
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->device, "Office");
    EXPECT_EQ(choice->driver, "cups");
    EXPECT_EQ(choice->port, "Office");
}

}  // namespace
