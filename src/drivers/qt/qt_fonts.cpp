#include "drivers/qt/qt_fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "drivers/qt/qt_text.h"

namespace {

bool SameFace(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) ==
                                                  std::tolower(static_cast<unsigned char>(y)); });
}

// Faces that were fixed-pitch on the original display whatever this system has installed.
bool IsFixedPitchFace(const std::string& face) {
    constexpr std::array<std::string_view, 5> kFixedFaces = {"Courier", "Courier New", "Terminal", "Fixedsys",
                                                             "System Fixed"};
    return std::any_of(kFixedFaces.begin(), kFixedFaces.end(), [&](std::string_view f) { return SameFace(f, face); });
}

QFont FaceOrDefault(const std::string& face, bool fixedPitch) {
    if (fixedPitch || IsFixedPitchFace(face)) {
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
    case ANSI_VAR_FONT:
        return QApplication::font();
    case SYSTEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
        return QFontDatabase::systemFont(QFontDatabase::FixedFont);
    default:
        break;
    }
    QFont font = FaceOrDefault(spec.face, spec.fixedPitch);
    if (spec.height != 0) {
        // Negative heights ask for the character height, positive ones for the cell: both are near
        // enough to a pixel size here.
        font.setPixelSize(std::abs(spec.height));
    }
    if (spec.weight > 0) {
        font.setWeight(static_cast<QFont::Weight>(std::clamp(spec.weight, 100, 900)));
    }
    return font;
}

QFont DialogFont(const std::string& face, int pointSize) {
    QFont font = FaceOrDefault(face, false);
    if (pointSize > 0) {
        font.setPointSize(pointSize);
    }
    return font;
}

SIZE DialogBaseUnitsOf(const QFont& font) {
    QFontMetrics metrics(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    int width = (metrics.horizontalAdvance(alphabet) + 26) / 52;
    return SIZE{std::max(1, width), std::max(1, metrics.height())};
}
