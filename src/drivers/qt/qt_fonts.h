// Fonts of the windowing layer as real Qt fonts.
#pragma once

#include <QFont>

#include "platform/driver.h"
#include "platform/win_types.h"

// Stock fonts, created fonts (height in pixels, weight 100..900, pitch) and dialog fonts (point
// size) alike; fixed-pitch fonts are the system's fixed font.
QFont FontFromSpec(const FontSpec& spec);
// Average width of the alphabet and the character height, as Windows measures dialog base units.
SIZE DialogBaseUnitsOf(const QFont& font);
