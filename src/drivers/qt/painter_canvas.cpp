/*
 * Converts the platform's bitmaps and pens into the Qt objects that the canvas draws with.
 */
#include "drivers/qt/painter_canvas.h"

#include <QPen>

QImage ToQImage(const BitmapResource& bitmap) {
    QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
    // The pixel count must match the dimensions, or the loop would read past the end; otherwise
    // the image is plain white.
    if (static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height) != bitmap.pixels.size()) {
        image.fill(Qt::white);
        return image;
    }
    for (int row = 0; row < bitmap.height; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < bitmap.width; ++column) {
            // Forces the top byte to opaque.
            line[column] = 0xFF000000u | bitmap.pixels[static_cast<std::size_t>(row) * bitmap.width + column];
        }
    }
    return image;
}

QPen ToQPen(const PenSpec& pen) {
    QPen qpen(ToQColor(pen.colour));
    // Widths below 1 are drawn as 1.
    qpen.setWidth(std::max(1, pen.width));
    qpen.setStyle(pen.style == PS_DOT ? Qt::DotLine : Qt::SolidLine);
    return qpen;
}
