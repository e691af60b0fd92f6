// Printers through Qt: "pdf" writes the file named as the port, "cups" prints on the queue named
// as the device.
#pragma once

#include <memory>
#include <string>

#include "platform/driver.h"

// nullptr for another driver name or a CUPS queue that does not exist.
std::unique_ptr<PrinterDevice> OpenQtPrinter(const std::string& driver, const std::string& device,
                                             const std::string& port);
// The profile's "device" line for the system's default printer ("NAME,cups,NAME"), empty when
// there is none.
std::string DefaultPrinterDeviceLine();
// Lets the profile fall back to DefaultPrinterDeviceLine.
void UseQtDefaultPrinter();
