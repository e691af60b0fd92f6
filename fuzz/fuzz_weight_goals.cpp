// Typed weight goals: any stored targets and goal, any profile, then up to eight rounds of three
// typed fields (goal, intake, expenditure; four characters each, as the dialog reads them).
// Nothing a person can type may overflow (the sanitizers stop the run), and a goal the
// recalculation follows stays within its limits.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/text_helpers.h"
#include "fuzz_check.h"
#include "user/energy_targets.h"
#include "user/options.h"
#include "user/user_record.h"
#include "user/weight_goals.h"

namespace {
constexpr std::size_t kProfileBytes = 12;
constexpr std::size_t kTypedCharacters = 4;
constexpr int kRounds = 8;

int Pick(std::uint8_t byte, int low, int high) { return low + byte % (high - low + 1); }

// The profile the dialog accepts, with stored values as a damaged user.dbs may hold them.
void SetProfile(const std::uint8_t* bytes) {
    gUser = UserRecord{};
    gUser.age = static_cast<float>(Pick(bytes[0], 11, 150));
    gUser.weight = static_cast<float>(Pick(bytes[1], 10, 255) * Pick(bytes[2], 1, 3));
    gUser.activity = static_cast<std::int16_t>(bytes[3] % 4);
    gUser.category = static_cast<std::int16_t>(bytes[3] / 4 % 5);
    gUser.metabolicFactor = static_cast<std::int16_t>(Pick(bytes[4], 1, 99));
    gMetabolicCoefficient = static_cast<float>(gUser.metabolicFactor / 50.0 * 0.007 + 0.014);
    gOptions.caloriesPerPound = static_cast<float>(Pick(bytes[5], 11, 59) * 100 + 1);
    gUser.targetIntake = static_cast<std::int16_t>(bytes[6] | bytes[7] << 8);
    gUser.targetExpenditure = static_cast<std::int16_t>(bytes[8] | bytes[9] << 8);
    // The goal's upper half: signs, NaN, infinities, tiny and huge goals and the usual ones.
    const auto goalBits = static_cast<std::uint32_t>(bytes[10] << 16 | bytes[11] << 24);
    gUser.weightGoal = std::bit_cast<float>(goalBits);
}

// The next field: up to the next line end, read as its first four characters.
double NextField(std::string_view& text) {
    const std::size_t end = text.find('\n');
    const std::string_view field = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return LeadingNumber(field.substr(0, kTypedCharacters));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kProfileBytes) return 0;
    SetProfile(data);
    WeightGoals goals = OpeningGoals();
    GoalsAgree(goals);
    std::string_view text(reinterpret_cast<const char*>(data + kProfileBytes), size - kProfileBytes);
    for (int round = 0; round < kRounds && !text.empty(); ++round) {
        TypedGoals typed;
        typed.goal = NextField(text);
        typed.intake = NextField(text);
        typed.expenditure = NextField(text);
        OutOfRangeEntry(typed, true);
        if (OutOfRangeEntry(typed, false) != nullptr) continue;
        const float goalBefore = goals.goal;
        Recalculate(goals, typed);
        if (static_cast<float>(typed.goal) != goalBefore && std::fabs(typed.goal) < 1e30) {
            Require(std::fabs(goals.goal) <= 9.0f, "a followed goal stays within 9 pounds a week");
        }
    }
    return 0;
}
