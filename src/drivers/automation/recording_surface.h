// The client area of a window under the automation driver: it keeps what is on screen, and for
// `dump paint` it can send a repaint into a separate recording instead.
#pragma once

#include "drivers/automation/recording.h"
#include "platform/driver.h"

class RecordingSurface : public Canvas {
public:
    // `window` is the window whose client area this is (0 for a surface of no window).
    explicit RecordingSurface(HWND window = HWND()) : window_(window) {}

    const Recording& screen() const { return screen_; }
    void forget() { screen_.clear(); }
    // While a capture is set, drawing goes there and the screen stays as it was.
    void setCapture(Recording* capture) { capture_ = capture; }

    void drawText(int x, int y, std::string_view text, const FontSpec& font, COLORREF colour, bool opaque,
                  COLORREF background) override;
    void drawLine(int x1, int y1, int x2, int y2, const PenSpec& pen) override;
    void drawRectangle(const RECT& rect, const PenSpec& pen, const BrushSpec& brush) override;
    void fillRect(const RECT& rect, COLORREF colour) override;
    void drawBitmap(const BitmapResource& bitmap, int x, int y, int width, int height) override;
    void scroll(const RECT& area, const RECT& clip, int dx, int dy) override;
    void beginPaint(const RECT& area, bool erase) override;
    void endPaint() override {}
    SIZE textExtent(std::string_view text, const FontSpec& font) override;
    TEXTMETRIC textMetrics(const FontSpec& font) override;
    int deviceCaps(int index) override;

private:
    Recording& target() { return capture_ ? *capture_ : screen_; }

    HWND window_;
    Recording screen_;
    Recording* capture_ = nullptr;
};
