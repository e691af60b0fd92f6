// The table of device contexts and their modes.
#include "platform/device_context.h"

#include <vector>

#include "platform/resets.h"
#include "platform/windows.h"

namespace {
// Handle n lives in slot n - 1, so the value 0 is left to mean no context. A freed slot stays in
// the vector as null, which keeps the handles after it valid.
std::vector<std::unique_ptr<DeviceContext>> gContexts;
std::vector<std::uint32_t> gFreeContexts;

HDC AddContext(std::unique_ptr<DeviceContext> context) {
    context->font = DefaultFont();
    context->pen = DefaultPen();
    context->brush = DefaultBrush();
    // Freed slots are reused last in, first out: after freeing handles 2 and then 5, the next
    // context gets handle 5.
    if (!gFreeContexts.empty()) {
        std::uint32_t index = gFreeContexts.back();
        gFreeContexts.pop_back();
        gContexts[index] = std::move(context);
        return HDC(index + 1);
    }
    gContexts.push_back(std::move(context));
    return HDC(static_cast<std::uint32_t>(gContexts.size()));
}
}  // namespace

HDC NewDeviceContext(DeviceContext::Kind kind, HWND window, Canvas* canvas) {
    auto context = std::make_unique<DeviceContext>();
    context->kind = kind;
    context->window = window;
    context->canvas = canvas;
    return AddContext(std::move(context));
}

HDC NewPrinterContext(std::unique_ptr<PrinterDevice> printer) {
    auto context = std::make_unique<DeviceContext>();
    context->kind = DeviceContext::Kind::Printer;
    // The canvas pointer must be taken before the move empties `printer`. It points into the
    // device the context owns, so both end together.
    context->canvas = printer.get();
    context->printer = std::move(printer);
    return AddContext(std::move(context));
}

DeviceContext* FindDeviceContext(HDC dc) {
    // The range check covers 0 and values past the table; a freed slot passes it but yields its
    // null pointer.
    if (dc.value == 0 || dc.value > gContexts.size()) return nullptr;
    return gContexts[dc.value - 1].get();
}

void FreeDeviceContext(HDC dc) {
    DeviceContext* context = FindDeviceContext(dc);
    if (!context) return;
    // The job has to be abandoned while the device still exists, since the reset below destroys
    // it.
    if (context->printer && context->jobOpen) context->printer->abortDocument();
    gContexts[dc.value - 1].reset();
    // Reached only for a live context, so freeing a handle twice cannot put its slot in the free
    // list twice.
    gFreeContexts.push_back(dc.value - 1);
}

void ResetDeviceContexts() {
    gContexts.clear();
    gFreeContexts.clear();
}

HDC CreateCompatibleDC(HDC) { return NewDeviceContext(DeviceContext::Kind::Memory, HWND(), nullptr); }

BOOL DeleteDC(HDC dc) {
    if (!FindDeviceContext(dc)) return FALSE;
    FreeDeviceContext(dc);
    return TRUE;
}

int SetBkMode(HDC dc, int mode) { return ExchangeContextState(dc, &DeviceContext::backgroundMode, mode); }

COLORREF SetTextColor(HDC dc, COLORREF colour) { return ExchangeContextState(dc, &DeviceContext::textColour, colour); }

COLORREF SetBkColor(HDC dc, COLORREF colour) {
    return ExchangeContextState(dc, &DeviceContext::backgroundColour, colour);
}

// Only MM_TEXT exists: logical units are device pixels.
int SetMapMode(HDC dc, int mode) {
    DeviceContext* context = FindDeviceContext(dc);
    // Any other mode is refused with 0 and the context keeps the mode it had.
    if (!context || mode != MM_TEXT) return 0;
    int previous = context->mapMode;
    context->mapMode = mode;
    return previous;
}

int GetMapMode(HDC dc) {
    const DeviceContext* context = FindDeviceContext(dc);
    return context ? context->mapMode : 0;
}

// The points are left as they are, because both units are the same here. A null array is accepted
// only with a count of 0.
BOOL DPtoLP(HDC dc, POINT* points, int count) { return FindDeviceContext(dc) && (points || count == 0) ? TRUE : FALSE; }
