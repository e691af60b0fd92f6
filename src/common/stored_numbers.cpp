/*
 * Range-checks the number a stored text starts with; text without one counts as 0.
 */
#include "common/stored_numbers.h"

#include "common/text_helpers.h"

std::optional<double> StoredNumber(std::string_view text, double low, double high) {
    const double value = LeadingNumber(text);
    if (value >= low && value <= high) return value;
    return std::nullopt;
}
