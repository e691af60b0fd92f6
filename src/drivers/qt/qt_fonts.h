// Fonts of the windowing layer as real Qt fonts.
#pragma once

#include <QFont>
#include <string>

#include "platform/driver.h"
#include "platform/win_types.h"

// Stock fonts, created fonts (height in pixels, weight 100..900, pitch) and dialog fonts alike.
QFont FontFromSpec(const FontSpec& spec);
// A resource's FONT face and point size; fixed-pitch faces become the system's fixed font.
QFont DialogFont(const std::string& face, int pointSize);
// Average width of the alphabet and the character height, as Windows measures dialog base units.
SIZE DialogBaseUnitsOf(const QFont& font);
