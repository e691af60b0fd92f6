// Text, lines, rectangles and bitmaps drawn through a context's canvas.
#include "platform/device_context.h"
#include "platform/windows.h"

namespace {
// Null stands for both an unknown context and one without a canvas, so callers treat the two
// alike.
Canvas* CanvasOf(HDC dc) {
    DeviceContext* context = FindDeviceContext(dc);
    return context ? context->canvas : nullptr;
}
}  // namespace

BOOL TextOut(HDC dc, int x, int y, std::string_view text) {
    DeviceContext* context = FindDeviceContext(dc);
    if (!context || !context->canvas) return FALSE;
    // The background colour is passed in either mode; the flag before it tells the canvas whether
    // to use it.
    context->canvas->drawText(x, y, text, FontOf(context->font), context->textColour, context->backgroundMode == OPAQUE,
                              context->backgroundColour);
    return TRUE;
}

SIZE GetTextExtent(HDC dc, std::string_view text) {
    DeviceContext* context = FindDeviceContext(dc);
    if (!context || !context->canvas) return SIZE{};
    return context->canvas->textExtent(text, FontOf(context->font));
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* out) {
    DeviceContext* context = FindDeviceContext(dc);
    if (!context || !context->canvas || !out) return FALSE;
    *out = context->canvas->textMetrics(FontOf(context->font));
    return TRUE;
}

int GetDeviceCaps(HDC dc, int index) {
    Canvas* canvas = CanvasOf(dc);
    return canvas ? canvas->deviceCaps(index) : 0;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    DeviceContext* context = FindDeviceContext(dc);
    if (!context || !context->canvas) return FALSE;
    // The null pen and the hollow brush are left to the canvas here, while LineTo and FillRect
    // test for them themselves.
    context->canvas->drawRectangle(RECT{left, top, right, bottom}, PenOf(context->pen), BrushOf(context->brush));
    return TRUE;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    Canvas* canvas = CanvasOf(dc);
    if (!canvas || !rect) return 0;
    BrushSpec spec = BrushOf(brush);
    // A hollow brush paints nothing but still counts as success.
    if (!spec.hollow) canvas->fillRect(*rect, spec.colour);
    return 1;
}

POINT MoveTo(HDC dc, int x, int y) {
    DeviceContext* context = FindDeviceContext(dc);
    // No canvas is needed, since only the stored position changes.
    if (!context) return POINT{};
    POINT previous = context->position;
    context->position = POINT{x, y};
    return previous;
}

BOOL LineTo(HDC dc, int x, int y) {
    DeviceContext* context = FindDeviceContext(dc);
    if (!context || !context->canvas) return FALSE;
    PenSpec pen = PenOf(context->pen);
    // A null pen draws nothing, yet the position below still moves, so a following line starts in
    // the right place: after MoveTo 0,0 and LineTo 10,0, a LineTo 10,5 starts at 10,0.
    if (pen.style != PS_NULL) context->canvas->drawLine(context->position.x, context->position.y, x, y, pen);
    context->position = POINT{x, y};
    return TRUE;
}

// The source serves only to find the bitmap selected into it, which goes to the target's canvas
// with the target position and size. The source offset and the raster operation are not used.
BOOL BitBlt(HDC target, int x, int y, int width, int height, HDC source, int, int, DWORD) {
    Canvas* canvas = CanvasOf(target);
    const DeviceContext* memory = FindDeviceContext(source);
    const BitmapResource* bitmap = memory ? BitmapOf(memory->bitmap) : nullptr;
    // Also fails when the source has no known bitmap selected.
    if (!canvas || !bitmap) return FALSE;
    canvas->drawBitmap(*bitmap, x, y, width, height);
    return TRUE;
}
