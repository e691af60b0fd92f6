// Printer contexts and print jobs. The abort procedure is asked whether to go on at the start of
// the document and at the end of every page; a FALSE answer abandons the job.
#include "platform/device_context.h"
#include "platform/text_printer.h"
#include "platform/windows.h"

namespace {
// The handle is looked up afresh on each call. One that is unknown, or whose context has no
// printer, gives nullptr, which callers turn into SP_ERROR or an empty result.
DeviceContext* PrinterOf(HDC printer) {
    DeviceContext* context = FindDeviceContext(printer);
    return context && context->printer ? context : nullptr;
}

// With no abort procedure set the answer is yes. The procedure may delete the context, so callers
// look the handle up again before using their pointer.
bool GoOn(HDC printer, const DeviceContext& context) {
    return !context.abortProcedure || context.abortProcedure(printer, 0);
}

// The context survives with its job closed, so StartDoc no longer refuses it; answering SP_ERROR
// lets callers return this call directly.
int Abandon(DeviceContext& context) {
    context.printer->abortDocument();
    context.jobOpen = false;
    return SP_ERROR;
}
}  // namespace

HDC CreateDC(const std::string& driver, const std::string& device, const std::string& port) {
    std::unique_ptr<PrinterDevice> printer =
        IsTextPrinterDriver(driver) ? OpenTextPrinter(driver, port) : CurrentDriver().openPrinter(driver, device, port);
    return printer ? NewPrinterContext(std::move(printer)) : HDC();
}

int SetAbortProc(HDC printer, AbortProcedure procedure) {
    DeviceContext* context = PrinterOf(printer);
    if (!context) return SP_ERROR;
    context->abortProcedure = procedure;
    return 1;
}

int StartDoc(HDC printer, const DOCINFO& doc) {
    DeviceContext* context = PrinterOf(printer);
    if (!context || context->jobOpen || !GoOn(printer, *context)) return SP_ERROR;
    // The abort procedure may have deleted the context.
    context = PrinterOf(printer);
    // jobOpen is set only once the device has accepted the document, so a failed start leaves no
    // job for StartPage or AbortDoc to act on.
    if (!context || !context->printer->startDocument(doc.docName)) return SP_ERROR;
    context->jobOpen = true;
    return 1;
}

int StartPage(HDC printer) {
    DeviceContext* context = PrinterOf(printer);
    if (!context || !context->jobOpen) return SP_ERROR;
    return context->printer->startPage() ? 1 : Abandon(*context);
}

int EndPage(HDC printer) {
    DeviceContext* context = PrinterOf(printer);
    if (!context || !context->jobOpen) return SP_ERROR;
    if (!context->printer->endPage()) return Abandon(*context);
    if (!GoOn(printer, *context)) {
        // A procedure that itself called AbortDoc has already closed the job; testing jobOpen
        // again keeps the device from being told to abort twice.
        context = PrinterOf(printer);
        return context && context->jobOpen ? Abandon(*context) : SP_ERROR;
    }
    return 1;
}

int EndDoc(HDC printer) {
    DeviceContext* context = PrinterOf(printer);
    if (!context || !context->jobOpen) return SP_ERROR;
    // Cleared before the device is asked, so the job is over even when endDocument fails.
    context->jobOpen = false;
    return context->printer->endDocument() ? 1 : SP_ERROR;
}

int AbortDoc(HDC printer) {
    DeviceContext* context = PrinterOf(printer);
    if (!context) return SP_ERROR;
    if (context->jobOpen) Abandon(*context);
    return 1;
}

std::string GetPrinterFailureCause(HDC printer) {
    DeviceContext* context = PrinterOf(printer);
    return context ? context->printer->failureCause() : std::string();
}

std::optional<PrinterChoice> ChoosePrinter(HWND owner) { return CurrentDriver().choosePrinter(owner); }
