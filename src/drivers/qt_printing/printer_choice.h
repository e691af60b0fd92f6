// The desktop's print dialog: a CUPS queue, or a PDF file.
#pragma once

#include <optional>

#include "platform/win_types.h"

class QWidget;

// The printer picked, as the profile names it ("NAME,cups,NAME" or "PDF,pdf,FILE"); nullopt when
// the person cancelled.
std::optional<PrinterChoice> ChoosePrinterOnDesktop(QWidget* parent);
