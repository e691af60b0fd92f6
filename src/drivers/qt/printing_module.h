// The printers live in a module of their own, loaded on the first print, so that Qt Print Support
// and libcups are not loaded, relocated and initialised at every start-up.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/driver.h"

class QWidget;

// What the module offers; it lives as long as the process.
class PrintingModule {
public:
    // nullptr for a driver it does not know ("pdf" and "cups" it does).
    virtual std::unique_ptr<PrinterDevice> openPrinter(const std::string& driver, const std::string& device,
                                                       const std::string& port) = 0;
    // The profile's "device" value for the system's default queue; empty when the print server
    // answers that there is none.
    virtual std::string defaultDeviceLine() = 0;
    // The desktop's print dialog; nullopt when the person cancelled it.
    virtual std::optional<PrinterChoice> choosePrinter(QWidget* parent) = 0;

protected:
    ~PrintingModule() = default;
};

// The module's entry, found by this name.
extern "C" PrintingModule* QuorvinPrintingModule();

// The module beside the program (or in the folder given to UsePrintingModuleFrom), loaded on the
// first call; nullptr when it cannot be loaded, with the reason in PrintingModuleError.
PrintingModule* LoadedPrintingModule();
std::string PrintingModuleError();
// Where to look for the module instead of the program's own folder (for programs that are not
// installed beside it, such as tests).
void UsePrintingModuleFrom(const std::string& folder);

// A printer of the module; when the module cannot be loaded, one whose job fails saying so.
std::unique_ptr<PrinterDevice> OpenModulePrinter(const std::string& driver, const std::string& device,
                                                 const std::string& port);
// Lets the profile fall back to the system's default queue when it names no device.
void UseQtDefaultPrinter();
