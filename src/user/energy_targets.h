// Calories at rest, the recommended intake, the ideal weight range, and the weight goals dialog.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win_types.h"

// Set by the User Information dialog from the personal metabolic rate factor; a run starts with
// the coefficient of the typical factor 50.
constexpr float kTypicalMetabolicCoefficient = 0.021f;
extern float gMetabolicCoefficient;

float RestingMetabolicRate();
std::int16_t RecommendedIntake();
// The 7-character range text from wtable.dat into `out` and 1, or `out` empty and 0.
int IdealWeightRange(std::string& out);

BOOL USERWEIGHTGOALSDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
