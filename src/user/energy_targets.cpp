/*
 * Works out the calories burned at rest and the recommended intake from gUser and
 * gMetabolicCoefficient. The intake starts from weight and activity, gives way to a fixed figure
 * up to age 14, and is raised to the resting rate when that is higher.
 */
#include "user/energy_targets.h"

#include "common/text_helpers.h"
#include "user/calories.h"
#include "user/user_record.h"

float gMetabolicCoefficient = kTypicalMetabolicCoefficient;

namespace {
constexpr double kMinutesPerDay = 1440.0;
constexpr double kPoundsPerKilogram = 2.2;

// Calories per pound of body weight a day, by activity level.
constexpr int kMaleMultipliers[] = {16, 17, 21, 26};
// Serves every category other than CategoryMale.
constexpr int kOtherMultipliers[] = {14, 15, 18, 22};

// Children's needs do not follow from their weight.
int ChildIntake(float age, int computed) {
    if (age <= 3.0f) return 1100;
    if (age <= 6.0f) return 1600;
    if (age <= 10.0f) return 2200;
    if (age <= 14.0f) return gUser.category == CategoryMale ? 2800 : 2300;
    return computed;
}
}  // namespace

float RestingMetabolicRate() {
    // 154 pounds are 70 kilograms, which at 0.021 a minute make about 2117 calories a day.
    return static_cast<float>(gMetabolicCoefficient * gUser.weight * kMinutesPerDay / kPoundsPerKilogram);
}

std::int16_t RecommendedIntake() {
    // The activity indexes the multiplier tables, so it is checked first.
    if (gUser.activity < ActivitySedentary || gUser.activity > ActivityVigorous) {
        return 0;
    }
    const int* multipliers = gUser.category == CategoryMale ? kMaleMultipliers : kOtherMultipliers;
    int intake = ChildIntake(gUser.age, TruncateToCalories(multipliers[gUser.activity] * gUser.weight));
    float resting = RestingMetabolicRate();
    // An eight-year-old of 176 pounds rests at about 2419, above the fixed 2200, and gets 2419.
    if (resting > static_cast<float>(intake)) {
        intake = TruncateToInt(resting);
    }
    return TruncateToCalories(intake);
}
