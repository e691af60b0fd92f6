// The platform's own printer: driver names "text", "text-fail-start" and "text-fail-page2" print
// to the file named as the port, one line per text drawn, each page headed "--- page N ---".
// Font height 20, external leading 0, printable height 1320 pixels (66 lines a page).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/driver.h"

using PrintedPages = std::vector<std::vector<std::string>>;

bool IsTextPrinterDriver(const std::string& driver);
std::unique_ptr<PrinterDevice> OpenTextPrinter(const std::string& driver, const std::string& port);
// The pages of the last job the text printer finished or abandoned (empty before any).
const PrintedPages& LastTextPrintJob();
