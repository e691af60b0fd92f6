/*
 * The dialog writes its choice into a local QPrinter, of which only the output format, file name
 * and printer name are read before it is dropped.
 */
#include "drivers/qt_printing/printer_choice.h"

#include <QPrintDialog>
#include <QPrinter>

std::optional<PrinterChoice> ChoosePrinterOnDesktop(QWidget* parent) {
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    // Only where the pages go is kept; the report lays out its own pages.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        if (printer.outputFileName().isEmpty()) {
            return std::nullopt;
        }
        return PrinterChoice{"PDF", "pdf", printer.outputFileName().toStdString()};
    }
    std::string queue = printer.printerName().toStdString();
    // An empty name would mean the default queue to the CUPS calls, not a choice made here.
    if (queue.empty()) {
        return std::nullopt;
    }
    return PrinterChoice{queue, "cups", queue};
}
