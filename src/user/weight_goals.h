// The working values of the weight goals dialog and the rules that keep intake, expenditure and
// the weekly goal consistent.
#pragma once

#include <cstdint>

struct WeightGoals {
    std::int16_t intake = 0;
    std::int16_t expenditure = 0;
    float goal = 0.0f;  // pounds per week
    std::int16_t recommended = 0;
    float resting = 0.0f;
    double surplusPerPound = 0.0;  // daily calories that make one pound a week
};

// The numbers read from the goal, intake and expenditure fields.
struct TypedGoals {
    double goal = 0.0;
    double intake = 0.0;
    double expenditure = 0.0;
};

// The message for the first typed figure outside what its field holds (calories above 9999, a goal
// beyond 9 pounds a week when `goalToo`), checked before any arithmetic; nullptr when all fit.
const char* OutOfRangeEntry(const TypedGoals& typed, bool goalToo);

// What the dialog opens with, from gUser, its energy figures and the calories per pound.
WeightGoals OpeningGoals();
// Whether intake and expenditure already make the goal exactly.
bool GoalsAgree(const WeightGoals& goals);
// Follows the first field that differs from its working value (goal, then intake, then
// expenditure) and derives the others from it.
void Recalculate(WeightGoals& goals, const TypedGoals& typed);
