// Calorie figures are 16-bit in the user record and the dialogs.
#pragma once

#include <cstdint>

// Toward zero, stopping at the 16-bit limits instead of wrapping into a figure of the other sign.
std::int16_t TruncateToCalories(double value);
