// How a week's planned weight change measures up to the user's weight change goal.
#pragma once

#include <span>
#include <string_view>

// The lines of the verdict on a change of `weekChange` pounds a week against `weightGoal`.
std::span<const std::string_view> WeightVerdict(float weightGoal, float weekChange);
