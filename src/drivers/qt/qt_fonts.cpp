/*
 * Turns a FontSpec into a QFont and measures fonts for dialog layout. Stock ids are answered at
 * once; other specs start from a base face, to which size and weight are then applied.
 */
#include "drivers/qt/qt_fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <cstdlib>

#include "drivers/qt/qt_text.h"

namespace {

// Fixed pitch outranks the face name. A face that is not installed leaves the application font in
// place.
QFont FaceOrDefault(const std::string& face, bool fixedPitch) {
    if (fixedPitch) {
        return QFontDatabase::systemFont(QFontDatabase::FixedFont);
    }
    QFont font = QApplication::font();
    if (!face.empty() && QFontDatabase::hasFamily(ToQString(face))) {
        font.setFamily(ToQString(face));
    }
    return font;
}

}  // namespace

QFont FontFromSpec(const FontSpec& spec) {
    switch (spec.stockId) {
    case SYSTEM_FONT:
    case ANSI_VAR_FONT: return QApplication::font();
    case SYSTEM_FIXED_FONT:
    case ANSI_FIXED_FONT: return QFontDatabase::systemFont(QFontDatabase::FixedFont);
    default: break;
    }
    QFont font = FaceOrDefault(spec.face, spec.fixedPitch);
    if (spec.height != 0) {
        // Negative heights ask for the character height, positive ones for the cell: both are near
        // enough to a pixel size here.
        font.setPixelSize(std::abs(spec.height));
    }
    // Comes after the pixel size because Qt keeps only the size set last, so a point size wins
    // over a height.
    if (spec.pointSize > 0) {
        font.setPointSize(spec.pointSize);
    }
    // Zero leaves the base font's own weight.
    if (spec.weight > 0) {
        font.setWeight(static_cast<QFont::Weight>(std::clamp(spec.weight, 100, 900)));
    }
    return font;
}

SIZE DialogBaseUnitsOf(const QFont& font) {
    QFontMetrics metrics(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Adding half of the 52 letters rounds to the nearest pixel: an advance of 390 gives 416 / 52
    // = 8, while 389 gives 7.
    int width = (metrics.horizontalAdvance(alphabet) + 26) / 52;
    return SIZE{std::max(1, width), std::max(1, metrics.height())};
}
