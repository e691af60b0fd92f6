// Finding by bisection where a name would sort in dietfood.dat, which is sorted by name.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "nutrition/search_mode.h"

// A probe of dietfood.dat's bytes, positioned as a stream would be: `streamPosition` is where
// the last read ended, and a probe from outside the length noted at start-up is refused.
struct FoodFileProbe {
    std::string_view foods;
    std::int64_t streamPosition = 0;
};

// Compares the name of the first whole record after `position` with text, byte by byte: negative
// when the name sorts before text, 0 when equal or when no record follows. `position` becomes
// that record's start. Nothing when the stream lies outside the length noted at start-up or the
// file ends before the next line.
std::optional<int> ProbeRecord(FoodFileProbe& probe, std::int32_t& position, std::string_view text);

// QuickSearch (a window of 5000 bytes) and ExactName (1200): narrows down to the window, then
// scans dietfood.dat from one and a half windows before it, and the two small food files.
int BisectFoodFile(std::string_view text, SearchMode mode);
