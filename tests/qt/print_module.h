// The printers as the planner reaches them: through the printing module, loaded on first use.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "drivers/qt/printing_module.h"

inline PrintingModule& Printing() {
    PrintingModule* module = LoadedPrintingModule();
    if (!module) {
        ADD_FAILURE() << "the printing module did not load: " << PrintingModuleError();
        std::abort();
    }
    return *module;
}

inline std::unique_ptr<PrinterDevice> OpenQtPrinter(const std::string& driver, const std::string& device,
                                                    const std::string& port) {
    return Printing().openPrinter(driver, device, port);
}
