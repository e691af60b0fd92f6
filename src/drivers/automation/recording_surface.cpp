/*
 * Records what is drawn in a window as drawing calls instead of pixels. Drawing, erasing and
 * scrolling all go through target(), which is the capture while one is set and the screen
 * otherwise, so a captured repaint leaves the screen recording alone. Measurements come from the
 * fixed metrics whatever font is asked for.
 */
#include "drivers/automation/recording_surface.h"

#include <climits>

#include "drivers/automation/fixed_metrics.h"
#include "platform/model.h"

void RecordingSurface::drawText(int x, int y, std::string_view text, const FontSpec&, COLORREF, bool, COLORREF) {
    if (text.empty()) return;
    target().add(DrawCall{DrawCall::Kind::Text, {x, y}, {}, std::string(text), {}});
}

void RecordingSurface::drawLine(int x1, int y1, int x2, int y2, const PenSpec& pen) {
    if (pen.style == PS_NULL) return;
    // Every style other than dotted is recorded as solid.
    target().add(DrawCall{DrawCall::Kind::Line, {x1, y1}, {x2, y2}, {}, pen.style == PS_DOT ? "dot" : "solid"});
}

void RecordingSurface::drawRectangle(const RECT& rect, const PenSpec& pen, const BrushSpec& brush) {
    // With neither outline nor interior there is nothing to see; a rectangle that has just one of
    // them is recorded.
    if (pen.style == PS_NULL && brush.hollow) return;
    target().add(DrawCall{DrawCall::Kind::Rectangle,
                          {rect.left, rect.top},
                          {rect.right, rect.bottom},
                          {},
                          brush.hollow ? "hollow" : FormatColour(brush.colour)});
}

void RecordingSurface::fillRect(const RECT& rect, COLORREF colour) {
    target().add(
        DrawCall{DrawCall::Kind::Fill, {rect.left, rect.top}, {rect.right, rect.bottom}, {}, FormatColour(colour)});
}

void RecordingSurface::drawBitmap(const BitmapResource& bitmap, int x, int y, int width, int height) {
    target().add(DrawCall{DrawCall::Kind::Bitmap, {x, y}, {width, height}, bitmap.name, {}});
}

void RecordingSurface::scroll(const RECT& area, const RECT& clip, int dx, int dy) {
    target().scroll(area, clip, dx, dy);
}

void RecordingSurface::beginPaint(const RECT& area, bool erase) {
    // Without erasing, the earlier calls stay and the new ones are added after them.
    if (!erase) return;
    const WindowState* state = FindWindowState(window_);
    // A surface without a window state gets the widest possible client area, so that erasing does
    // not drop calls merely for lying outside it.
    RECT client =
        state ? RECT{0, 0, state->clientSize.cx, state->clientSize.cy} : RECT{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    target().erase(area, client);
}

SIZE RecordingSurface::textExtent(std::string_view text, const FontSpec&) { return FixedTextExtent(text); }

TEXTMETRIC RecordingSurface::textMetrics(const FontSpec&) { return FixedTextMetrics(); }

int RecordingSurface::deviceCaps(int index) { return FixedDeviceCaps(index); }
