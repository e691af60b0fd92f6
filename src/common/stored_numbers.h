// Numbers read back from stored files. A damaged or hostile file must not bring in what no dialog
// would have taken (infinity, NaN, a negative rate, a count past its table): such a number reads
// as the file kind's default, or as no value.
#pragma once

#include <optional>
#include <string_view>

// The value when it lies within [low, high] (NaN never does), otherwise `fallback`.
template <typename Number>
Number StoredInRange(Number value, Number low, Number high, Number fallback) {
    return value >= low && value <= high ? value : fallback;
}

// The leading number of a stored text when it lies within [low, high]; none otherwise.
std::optional<double> StoredNumber(std::string_view text, double low, double high);
