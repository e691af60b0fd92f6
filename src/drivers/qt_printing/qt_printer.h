// Printers through Qt: "pdf" writes the file named as the port, "cups" prints on the queue named
// as the device (the default queue when the port is "DEFAULT:"). Pages have 15 mm margins or more,
// on the queue's own default paper, or for a PDF file or a queue naming none the locale's (A4 or
// Letter).
#pragma once

#include <memory>
#include <string>

#include "platform/driver.h"

// nullptr for another driver name or a PDF without a file name. A CUPS queue that does not exist
// or refuses jobs opens, and fails the start of the document.
std::unique_ptr<PrinterDevice> OpenQtPrinter(const std::string& driver, const std::string& device,
                                             const std::string& port);
// The profile's "device" line for the system's default printer ("NAME,cups,NAME", or
// "NAME,cups,DEFAULT:" when that would not fit in 79 characters), empty when the print server
// says there is none; when the server does not answer, the default queue's line, whose jobs fail.
std::string DefaultPrinterDeviceLine();
