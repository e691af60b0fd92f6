/*
 * Keeps daily intake, expenditure and the weekly weight goal in step. OpeningGoals builds the
 * working values from gUser, and Recalculate compares typed figures with them and hands the first
 * one that changed to one of the Follow functions. These work from the surplus, the goal times
 * surplusPerPound, which is what intake should exceed expenditure by.
 */
#include "user/weight_goals.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/text_helpers.h"
#include "user/calories.h"
#include "user/energy_targets.h"
#include "user/options.h"
#include "user/user_record.h"

namespace {
constexpr double kDaysPerWeek = 7.0;
constexpr float kLargestGoal = 9.0f;
// What four typed characters show; a larger figure would be shown back cut.
constexpr double kMostTypedCalories = 9999.0;

// Expenditure stays at the recommended figure and intake takes up the surplus. With 500 calories
// per pound and 2000 recommended, a goal of -1 gives an intake of 1500. A goal of -5 would give
// -500, so intake becomes 0 and expenditure 2500.
void FollowGoal(WeightGoals& goals, float typedGoal) {
    goals.goal = std::clamp(typedGoal, -kLargestGoal, kLargestGoal);
    double surplus = goals.goal * goals.surplusPerPound;
    goals.intake = TruncateToCalories(surplus + goals.recommended);
    if (goals.intake < 0) {
        goals.intake = 0;
        goals.expenditure = TruncateToCalories(-surplus);
    } else {
        goals.expenditure = goals.recommended;
    }
}

// The goal is held and expenditure gives way, but not below the resting rate. With a surplus of
// 500 and a resting rate of 1500, an intake of 1800 would need 1300 spent, so the pair becomes
// 2000 and 1500.
void FollowIntake(WeightGoals& goals, double typedIntake) {
    double surplus = goals.goal * goals.surplusPerPound;
    goals.intake = std::max<std::int16_t>(TruncateToCalories(typedIntake), 0);
    goals.expenditure = TruncateToCalories(goals.intake - surplus);
    if (goals.expenditure < goals.resting) {
        goals.expenditure = TruncateToCalories(goals.resting);
        goals.intake = TruncateToCalories(surplus + goals.resting);
    }
}

void FollowExpenditure(WeightGoals& goals, double typedExpenditure) {
    double surplus = goals.goal * goals.surplusPerPound;
    // Must be taken before expenditure is overwritten. Above the resting rate, intake moves by the
    // same amount: raising 2000 to 2300 adds 300 to it.
    int difference = TruncateToInt(typedExpenditure - goals.expenditure);
    goals.expenditure = TruncateToCalories(typedExpenditure);
    if (goals.expenditure > goals.resting) {
        goals.intake = TruncateToCalories(goals.intake + difference);
    } else {
        // At or below the resting rate the typed figure is dropped and intake is worked out anew.
        // With a surplus of -2000 and a resting rate of 1500 that gives -500, so intake becomes 0
        // and expenditure 2000.
        goals.expenditure = TruncateToCalories(goals.resting);
        goals.intake = TruncateToCalories(surplus + goals.expenditure);
        if (goals.intake < 0) {
            goals.intake = 0;
            goals.expenditure = TruncateToCalories(-surplus);
            if (goals.expenditure < goals.resting) {
                goals.intake = goals.recommended;
                goals.expenditure = goals.recommended;
                goals.goal = 0.0f;
            }
        }
    }
    goals.intake = std::max<std::int16_t>(goals.intake, 0);
}
}  // namespace

const char* OutOfRangeEntry(const TypedGoals& typed, bool goalToo) {
    if (typed.intake > kMostTypedCalories) return "Calories consumed must be no more than 9999.";
    if (typed.expenditure > kMostTypedCalories) return "Calories expended must be no more than 9999.";
    // Written as a negated "within limits" test so that a NaN, which fails every comparison, is
    // refused too.
    if (goalToo && !(std::fabs(typed.goal) <= kLargestGoal)) {
        return "Weight change goal must be between -9 and +9 pounds/week.";
    }
    return nullptr;
}

WeightGoals OpeningGoals() {
    WeightGoals goals;
    goals.intake = gUser.targetIntake;
    goals.expenditure = gUser.targetExpenditure;
    goals.goal = gUser.weightGoal;
    goals.surplusPerPound = gOptions.caloriesPerPound / kDaysPerWeek;
    // -1 marks targets that were never set; both then start at the recommended intake with a goal
    // of 0.
    if (gUser.targetIntake == -1) {
        goals.intake = goals.expenditure = RecommendedIntake();
        goals.goal = 0.0f;
    }
    goals.recommended = RecommendedIntake();
    goals.resting = RestingMetabolicRate();
    // Stored targets may lie below the present resting rate. Both are then raised to it, which
    // makes the goal 0.
    if (TruncateToInt(goals.resting) > goals.expenditure) {
        goals.intake = goals.expenditure = TruncateToCalories(goals.resting);
        goals.goal = 0.0f;
    }
    return goals;
}

bool GoalsAgree(const WeightGoals& goals) {
    return (goals.intake - goals.expenditure) / goals.surplusPerPound == goals.goal;
}

void Recalculate(WeightGoals& goals, const TypedGoals& typed) {
    // The goal is kept in single precision: a shown "-0.3" must read back as the same goal. A
    // typed number beyond any float is as far out of the goal's limits as the largest one.
    constexpr double kLargestFloat = std::numeric_limits<float>::max();
    // Clamped before the cast because converting a double beyond float's range is undefined in
    // C++.
    auto typedGoal = static_cast<float>(std::clamp(typed.goal, -kLargestFloat, kLargestFloat));
    if (typedGoal != goals.goal) {
        FollowGoal(goals, typedGoal);
    } else if (typed.intake != goals.intake) {
        FollowIntake(goals, typed.intake);
    } else if (typed.expenditure != goals.expenditure) {
        FollowExpenditure(goals, typed.expenditure);
    }
}
