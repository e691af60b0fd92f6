/*
 * Narrows a calorie figure to 16 bits: 99.9 becomes 99, 40000 becomes 32767 and NaN becomes 0.
 */
#include "user/calories.h"

#include <algorithm>
#include <limits>

#include "common/text_helpers.h"

std::int16_t TruncateToCalories(double value) {
    constexpr int kLowest = std::numeric_limits<std::int16_t>::min();
    constexpr int kHighest = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(TruncateToInt(value), kLowest, kHighest));
}
