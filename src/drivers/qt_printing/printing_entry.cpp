// The module's one entry: the printers and the print dialog behind the interface the driver loads.
#include "drivers/qt/printing_module.h"
#include "drivers/qt_printing/printer_choice.h"
#include "drivers/qt_printing/qt_printer.h"

namespace {
class Printing final : public PrintingModule {
public:
    std::unique_ptr<PrinterDevice> openPrinter(const std::string& driver, const std::string& device,
                                               const std::string& port) override {
        return OpenQtPrinter(driver, device, port);
    }
    std::string defaultDeviceLine() override { return DefaultPrinterDeviceLine(); }
    std::optional<PrinterChoice> choosePrinter(QWidget* parent) override { return ChoosePrinterOnDesktop(parent); }
};
}  // namespace

extern "C" __attribute__((visibility("default"))) PrintingModule* QuorvinPrintingModule() {
    static Printing printing;
    return &printing;
}
