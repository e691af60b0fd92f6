// Printing gReport a page at a time on the profile's default printer.
#include "common/printing.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "common/error_box.h"
#include "common/main_window.h"
#include "common/print_modality.h"
#include "common/record_bytes.h"
#include "common/report.h"
#include "platform/windows.h"

namespace {
constexpr int kPrinterValueSize = 80;
constexpr const char* kPrintDialogName = "PRINTDLGBOX";
constexpr const char* kPrintDialogCaption = "Printing...";
constexpr const char* kDocumentName = "Quorvin";
constexpr const char* kPrintFailedText = "Could not print buffer.";

struct PageLayout {
    int lineHeight = 0;
    int linesPerPage = 0;
    int pages = 0;
};

PageLayout LayoutOf(HDC printer, int lineCount) {
    TEXTMETRIC metrics;
    GetTextMetrics(printer, &metrics);
    PageLayout layout;
    layout.lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    if (layout.lineHeight > 0) {
        layout.linesPerPage = GetDeviceCaps(printer, VERTRES) / layout.lineHeight;
    }
    if (layout.linesPerPage > 0) {
        layout.pages = (lineCount + layout.linesPerPage - 1) / layout.linesPerPage;
    }
    return layout;
}

// Takes the text up to the next comma off the front of `rest`.
std::string NextPart(std::string_view& rest) {
    std::size_t comma = rest.find(',');
    std::string part(rest.substr(0, comma));
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    return part;
}

// The profile's "device" value as the 80-character buffer holds it.
std::string DeviceValue(const std::string& fallback) {
    char value[kPrinterValueSize];
    GetProfileString("windows", "device", fallback, value, kPrinterValueSize);
    return value;
}

HDC PrinterNamed(std::string_view value) {
    std::string device = NextPart(value);
    std::string driver = NextPart(value);
    std::string port = NextPart(value);
    if (device.empty() || driver.empty() || port.empty()) {
        return HDC();
    }
    return CreateDC(driver, device, port);
}

// With no printer set up at all, the person picks one on the desktop; the choice is kept as the
// profile's device when it reads back the same, so the next print goes straight to it.
HDC PrinterChosenBy(HWND owner) {
    std::optional<PrinterChoice> choice = ChoosePrinter(owner);
    if (!choice) {
        return HDC();
    }
    std::string value = choice->device + "," + choice->driver + "," + choice->port;
    bool readsBack = value.size() < kPrinterValueSize && std::count(value.begin(), value.end(), ',') == 2 &&
                     !choice->device.empty() && !choice->driver.empty() && !choice->port.empty();
    if (readsBack) {
        WriteProfileString("windows", "device", value);
    }
    return CreateDC(choice->driver, choice->device, choice->port);
}

// A line whose terminator was overwritten still prints no more than a line holds.
std::string_view StoredLine(int index) { return StoredText(gReport.lines[index]); }

bool PrintPage(HDC printer, const PageLayout& layout, int page) {
    if (StartPage(printer) <= 0) {
        return false;
    }
    int first = page * layout.linesPerPage;
    int end = std::min(first + layout.linesPerPage, gReport.lineCount);
    for (int line = first; line < end; ++line) {
        TextOut(printer, 0, layout.lineHeight * (line - first), StoredLine(line));
    }
    return EndPage(printer) > 0;
}

// False when the printer failed; a cancel stops the pages without being a failure.
bool PrintDocument(HDC printer, const PageLayout& layout) {
    // A page too short for one line cannot print the report at all.
    if (layout.linesPerPage < 1 || StartDoc(printer, DOCINFO{kDocumentName}) <= 0) {
        return false;
    }
    for (int page = 0; page < layout.pages && !gUserAbort; ++page) {
        if (!PrintPage(printer, layout, page)) {
            return false;
        }
    }
    // The job's output exists only once the document is ended, so that failing is a failure too.
    return EndDoc(printer) > 0;
}
}  // namespace

HDC GetPrinterDC() { return PrinterNamed(DeviceValue(",,,")); }

int PrintBuffer(HWND window) {
    if (gReport.lineCount == 0) {
        return 0;
    }
    HWND focus = GetFocus();
    std::string device = DeviceValue("");
    HDC printer = device.empty() ? PrinterChosenBy(window) : PrinterNamed(device);
    if (!printer) {
        return 1;
    }
    PageLayout layout = LayoutOf(printer, gReport.lineCount);

    DisableWindowsForPrinting();
    gUserAbort = 0;
    gPrintDialog = CreateDialog(gInstance, kPrintDialogName, gMainWindow, PRINTDLGPROC);
    SetWindowText(gPrintDialog, kPrintDialogCaption);
    SetAbortProc(printer, ABORTPROC);

    bool failed = !PrintDocument(printer, layout);
    bool cancelled = gUserAbort != 0;
    if (!cancelled) {
        RestoreWindowsAfterPrinting();
        DestroyWindow(gPrintDialog);
        gPrintDialog = HWND();
    }
    if (failed || cancelled) {
        std::string cause = failed ? GetPrinterFailureCause(printer) : std::string();
        std::string text = cause.empty() ? std::string(kPrintFailedText) : kPrintFailedText + ("\n" + cause);
        ShowError(text, gMainWindow, MB_ICONEXCLAMATION);
    }
    // Where the person was: the field or button of the dialog that printed, not just its window.
    if (IsWindow(focus)) {
        SetFocus(focus);
    } else if (!cancelled) {
        SetFocus(window);
    }
    // Deleting the context discards a job a failure left open.
    DeleteDC(printer);
    return failed || cancelled ? 1 : 0;
}
