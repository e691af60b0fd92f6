// The drawing calls of a Canvas carried out with QPainter on some paint device: the window
// surfaces and the printers share them.
#pragma once

#include <QColor>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <string_view>

#include "drivers/qt/qt_fonts.h"
#include "drivers/qt/qt_text.h"
#include "platform/driver.h"

// A COLORREF keeps red in its lowest byte, the reverse of Qt's packed colours, so the channels are
// passed one by one.
inline QColor ToQColor(COLORREF colour) { return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }
// Windows rectangles exclude their right and bottom edges, as QRect's width and height do.
inline QRect ToQRect(const RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }
QImage ToQImage(const BitmapResource& bitmap);
QPen ToQPen(const PenSpec& pen);

// Implements the drawing calls of Base on top of three things a subclass supplies: a painter, a
// device to measure on and a changed() notice. A drawing call without a painter returns before
// changed(), so nothing is reported that was not drawn. Measuring needs only the device and works
// without a painter.
template <class Base>
class PainterCanvas : public Base {
public:
    void drawText(int x, int y, std::string_view text, const FontSpec& font, COLORREF colour, bool opaque,
                  COLORREF background) override {
        QPainter* p = painter();
        if (!p) {
            return;
        }
        QFont qfont = fontFor(font);
        QFontMetrics metrics(qfont, device());
        QString qtext = ToQString(text);
        // The cell covers the text's advance width and the full font height, and serves as both
        // the opaque background and the changed area.
        QRect cell(x, y, metrics.horizontalAdvance(qtext), metrics.height());
        if (opaque) {
            p->fillRect(cell, ToQColor(background));
        }
        p->setFont(qfont);
        p->setPen(ToQColor(colour));
        // Here y is the top of the cell, while QPainter places text by its baseline, so the ascent
        // is added: y 10 with ascent 12 draws at 22.
        p->drawText(QPoint(x, y + metrics.ascent()), qtext);
        changed(cell);
    }

    void drawLine(int x1, int y1, int x2, int y2, const PenSpec& pen) override {
        QPainter* p = painter();
        if (!p || pen.style == PS_NULL) {
            return;
        }
        p->setPen(ToQPen(pen));
        p->drawLine(x1, y1, x2, y2);
        // The ends may come in either order, so they are sorted first, then the area grows by the
        // pen width. A line from (10, 5) to (2, 5) with width 1 reports (1, 4) to (11, 6).
        changed(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
                    .adjusted(-pen.width, -pen.width, pen.width, pen.width));
    }

    void drawRectangle(const RECT& rect, const PenSpec& pen, const BrushSpec& brush) override {
        QPainter* p = painter();
        if (!p) {
            return;
        }
        QRect area = ToQRect(rect);
        // The fill comes first, so the outline drawn next stays on top of it.
        if (!brush.hollow) {
            p->fillRect(area, ToQColor(brush.colour));
        }
        // An empty rectangle gets no outline; after the -1 below its size would be negative.
        if (pen.style != PS_NULL && area.width() > 0 && area.height() > 0) {
            p->setPen(ToQPen(pen));
            p->setBrush(Qt::NoBrush);
            // Keeps a 1-pixel outline within the rectangle: from left 10 to right 20 it touches
            // pixels 10 to 19.
            p->drawRect(area.adjusted(0, 0, -1, -1));
        }
        changed(area);
    }

    void fillRect(const RECT& rect, COLORREF colour) override {
        QPainter* p = painter();
        if (!p) {
            return;
        }
        p->fillRect(ToQRect(rect), ToQColor(colour));
        changed(ToQRect(rect));
    }

    void drawBitmap(const BitmapResource& bitmap, int x, int y, int width, int height) override {
        QPainter* p = painter();
        if (!p) {
            return;
        }
        QRect target(x, y, width, height);
        // The bitmap is stretched to the target when the sizes differ.
        p->drawImage(target, ToQImage(bitmap));
        changed(target);
    }

    SIZE textExtent(std::string_view text, const FontSpec& font) override {
        // Measured for the device, as drawText() does, so the extent matches the cell drawn there.
        QFontMetrics metrics(fontFor(font), device());
        return SIZE{metrics.horizontalAdvance(ToQString(text)), metrics.height()};
    }

    TEXTMETRIC textMetrics(const FontSpec& font) override {
        QFont qfont = fontFor(font);
        QFontMetrics metrics(qfont, device());
        TEXTMETRIC tm;
        tm.tmHeight = metrics.height();
        tm.tmAscent = metrics.ascent();
        tm.tmDescent = metrics.descent();
        // The part of the height beyond the font's pixel size: height 19 at size 16 gives 3. A
        // font lower than its nominal size gives 0.
        tm.tmInternalLeading = std::max(0, metrics.height() - QFontInfo(qfont).pixelSize());
        // Qt allows a negative leading; it is reported as 0.
        tm.tmExternalLeading = std::max(0, metrics.leading());
        tm.tmAveCharWidth = metrics.averageCharWidth();
        tm.tmMaxCharWidth = metrics.maxWidth();
        return tm;
    }

protected:
    // The painter in use, nullptr when nothing can be drawn now (a printer between pages).
    virtual QPainter* painter() = 0;
    // Must be valid even when painter() is null, because the measuring calls use it without
    // checking.
    virtual QPaintDevice* device() = 0;
    // Drawing and measuring both take their font from here, so an override changes them together.
    virtual QFont fontFor(const FontSpec& spec) { return FontFromSpec(spec); }
    // Drawing touched `area` (device pixels).
    virtual void changed(const QRect& area) = 0;
};
