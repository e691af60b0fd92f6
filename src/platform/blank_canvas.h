// A canvas that draws nothing, for devices and test canvases that keep only the text drawn on
// them, or nothing at all: each overrides what it keeps and answers the measures itself.
#pragma once

#include <string_view>

#include "platform/driver.h"

template <class Device = Canvas>
class BlankCanvas : public Device {
public:
    void drawText(int, int, std::string_view, const FontSpec&, COLORREF, bool, COLORREF) override {}
    void drawLine(int, int, int, int, const PenSpec&) override {}
    void drawRectangle(const RECT&, const PenSpec&, const BrushSpec&) override {}
    void fillRect(const RECT&, COLORREF) override {}
    void drawBitmap(const BitmapResource&, int, int, int, int) override {}
    void scroll(const RECT&, const RECT&, int, int) override {}
    void beginPaint(const RECT&, bool) override {}
    void endPaint() override {}
};
