// Two pages of text, as the report printing draws them, for the printer tests.
#pragma once

#include "platform/driver.h"
#include "platform/win_types.h"

inline bool PrintTwoPages(PrinterDevice& printer) {
    FontSpec font;
    bool ok = printer.startDocument("Quorvin") && printer.startPage();
    printer.drawText(0, 0, "FIRST PAGE LINE", font, RGB(0, 0, 0), false, RGB(255, 255, 255));
    ok = ok && printer.endPage() && printer.startPage();
    printer.drawText(0, 0, "SECOND PAGE LINE", font, RGB(0, 0, 0), false, RGB(255, 255, 255));
    return ok && printer.endPage() && printer.endDocument();
}
