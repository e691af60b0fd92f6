// Printing gReport a page at a time on the profile's default printer.
#include "common/printing.h"

#include <algorithm>
#include <cstring>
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

HDC GetPrinterDC() {
    char value[kPrinterValueSize];
    GetProfileString("windows", "device", ",,,", value, kPrinterValueSize);
    std::string_view rest(value);
    std::string device = NextPart(rest);
    std::string driver = NextPart(rest);
    std::string port = NextPart(rest);
    if (device.empty() || driver.empty() || port.empty()) {
        return HDC();
    }
    return CreateDC(driver, device, port);
}

int PrintBuffer(HWND window) {
    if (gReport.lineCount == 0) {
        return 0;
    }
    HDC printer = GetPrinterDC();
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
        SetFocus(window);
    }
    if (failed || cancelled) {
        ShowError(kPrintFailedText, gMainWindow, MB_ICONEXCLAMATION);
    }
    // Deleting the context discards a job a failure left open.
    DeleteDC(printer);
    return failed || cancelled ? 1 : 0;
}
