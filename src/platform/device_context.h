// Device contexts and the drawing objects selected into them.
#pragma once

#include <memory>
#include <utility>

#include "platform/driver.h"
#include "platform/win_types.h"

struct DeviceContext {
    enum class Kind { Window, Memory, Printer };
    Kind kind = Kind::Window;
    HWND window;
    Canvas* canvas = nullptr;  // none for memory contexts
    std::unique_ptr<PrinterDevice> printer;

    HFONT font;
    HPEN pen;
    HBRUSH brush;
    HBITMAP bitmap;
    int backgroundMode = OPAQUE;
    COLORREF textColour = RGB(0, 0, 0);
    COLORREF backgroundColour = RGB(255, 255, 255);
    POINT position;
    int mapMode = MM_TEXT;

    AbortProcedure abortProcedure = nullptr;
    bool jobOpen = false;
};

HDC NewDeviceContext(DeviceContext::Kind kind, HWND window, Canvas* canvas);
// A printer context owning its device.
HDC NewPrinterContext(std::unique_ptr<PrinterDevice> printer);
DeviceContext* FindDeviceContext(HDC dc);

// Sets one piece of a context's state and answers what it was (`none` for an unknown context): the
// shape of every SetXxx and SelectObject.
template <class T>
T ExchangeContextState(HDC dc, T DeviceContext::*field, T value, T none = T{}) {
    DeviceContext* context = FindDeviceContext(dc);
    return context ? std::exchange(context->*field, value) : none;
}
// A printer context with a job still open abandons it.
void FreeDeviceContext(HDC dc);

HFONT DefaultFont();
HPEN DefaultPen();
HBRUSH DefaultBrush();
FontSpec FontOf(HFONT font);
PenSpec PenOf(HPEN pen);
BrushSpec BrushOf(HBRUSH brush);
// nullptr for an unknown bitmap.
const BitmapResource* BitmapOf(HBITMAP bitmap);
