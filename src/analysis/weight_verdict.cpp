/*
 * Compares a planned week's weight change with the user's goal and picks the sentences to print. A
 * goal of zero is judged by the size of the change alone; another goal by the ratio of change to
 * goal, which lets Judged serve losses and gains alike. The answered spans point at constant
 * arrays with static lifetime, so callers can keep them.
 */
#include "analysis/weight_verdict.h"

#include <cmath>

namespace {
// The band is open at both ends: for a goal of -2 pounds, a change between -1.86 and -2.14 is on
// track.
constexpr double kOnTrackBelow = 0.93;  // of the goal
constexpr double kOnTrackAbove = 1.07;
constexpr double kConstantWithin = 0.334;  // pounds a week, for a goal of 0

constexpr std::string_view kLossOnTrack[] = {"With this meal plan and exercise plan, you are on",
                                             "track to achieve your weight loss goal. Good luck!"};
constexpr std::string_view kLossBeyond[] = {"With this meal plan and exercise plan, you will lose",
                                            "even MORE weight than stated in your weight change",
                                            "goal! If this is your intention, congratulations."};
constexpr std::string_view kLossShort[] = {"This meal plan and exercise plan will not enable",
                                           "you to meet you weight loss goal. Try again!"};
constexpr std::string_view kConstant[] = {"With this meal plan and exercise plan, you should",
                                          "succeed in maintaining a fairly constant weight."};
constexpr std::string_view kNotConstant[] = {"With this meal plan and exercise plan, you will",
                                             "FAIL to maintain a constant weight."};
constexpr std::string_view kGainOnTrack[] = {"With this meal plan and exercise plan, you will",
                                             "succeed in gaining the weight you desire."};
constexpr std::string_view kGainBeyond[] = {"With this meal plan and exercise plan, you will gain",
                                            "more weight than you stated in your weight change goal."};
constexpr std::string_view kGainShort[] = {"With this meal plan and exercise plan, you will FAIL",
                                           "to gain the weight specified in your weight change goal."};

// A change that is no number (a damaged plan) falls short of every goal.
std::span<const std::string_view> Judged(double ratio, std::span<const std::string_view> onTrack,
                                         std::span<const std::string_view> beyond,
                                         std::span<const std::string_view> shortOf) {
    if (ratio > kOnTrackBelow && ratio < kOnTrackAbove) return onTrack;
    if (ratio >= kOnTrackAbove) return beyond;
    return shortOf;
}
}  // namespace

std::span<const std::string_view> WeightVerdict(float weightGoal, float weekChange) {
    // Zero is handled first because the ratio would divide by it.
    if (weightGoal == 0.0f) {
        // Both arrays must keep the same number of lines: std::span(array) carries the size in its
        // type, and ?: needs one common type.
        return std::fabs(weekChange) < kConstantWithin ? std::span(kConstant) : std::span(kNotConstant);
    }
    // Equal signs give a positive ratio: -1.2 against a goal of -1 is 1.2, beyond the goal; +1
    // against -2 is -0.5, short of it.
    double ratio = static_cast<double>(weekChange) / weightGoal;
    return weightGoal < 0.0f ? Judged(ratio, kLossOnTrack, kLossBeyond, kLossShort)
                             : Judged(ratio, kGainOnTrack, kGainBeyond, kGainShort);
}
