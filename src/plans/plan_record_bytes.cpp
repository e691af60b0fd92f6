/*
 * Translates between a PlanRecord in memory and its stored image, with one set of offsets serving
 * both directions. Encoding copies the fields as they stand, while decoding repairs what it reads,
 * so the row count and texts can be used without further checks. kPlanFormat gives the record-file
 * code the two functions that read the next plan and find its name.
 */
#include "plans/plan_record_bytes.h"

#include <algorithm>
#include <cstring>

#include "common/little_endian.h"
#include "common/stored_numbers.h"

namespace {
// The image has no padding, unlike the struct, so each offset is the sum of the sizes before it:
// 20, 22, 382 and 3622. The 2520 bytes of amounts then end at 6142.
constexpr int kRowCountAt = kPlanNameSize;
constexpr int kUnitCaloriesAt = kRowCountAt + 2;
constexpr int kRowTextAt = kUnitCaloriesAt + kPlanRows * 4;
constexpr int kAmountAt = kRowTextAt + kPlanRows * kPlanRowTextSize;
static_assert(kAmountAt + kPlanRows * kPlanDays * kPlanAmountSize == kPlanRecordSize);
// Far beyond any serving, and small enough that a plan's sums of servings stay finite.
constexpr float kMostServingCalories = 1e7f;

RecordRead NextPlan(std::FILE* file, std::string& bytes) { return ReadFixedRecord(file, bytes, kPlanRecordSize); }

std::string NameOfPlan(std::string_view record) {
    return std::string(StoredFieldText(record.substr(0, kPlanNameSize)));
}
}  // namespace

const RecordFormat kPlanFormat{NextPlan, NameOfPlan};

void EncodePlan(const PlanRecord& plan, PlanRecordBytes& bytes) {
    std::memcpy(bytes.data(), plan.name, kPlanNameSize);
    WriteLittle16(bytes.data() + kRowCountAt, static_cast<std::uint16_t>(plan.rowCount));
    for (int row = 0; row < kPlanRows; ++row) {
        WriteLittleFloat(bytes.data() + kUnitCaloriesAt + 4 * row, plan.unitCalories[row]);
    }
    std::memcpy(bytes.data() + kRowTextAt, plan.rowText, sizeof plan.rowText);
    std::memcpy(bytes.data() + kAmountAt, plan.amount, sizeof plan.amount);
}

void DecodePlan(const PlanRecordBytes& bytes, PlanRecord& plan) {
    std::memcpy(plan.name, bytes.data(), kPlanNameSize);
    plan.name[kPlanNameSize - 1] = '\0';
    // The sign matters to the clamp: stored bytes FF FF read as -1 and give 0 rows, where an
    // unsigned 65535 would give 89.
    const auto stored = static_cast<std::int16_t>(ReadLittle16(bytes.data() + kRowCountAt));
    plan.rowCount = std::clamp<std::int16_t>(stored, 0, kPlanRowsFilled);
    for (int row = 0; row < kPlanRows; ++row) {
        // A damaged file may hold no number there, or one no serving has; such a row counts no
        // calories anywhere.
        const float calories = ReadLittleFloat(bytes.data() + kUnitCaloriesAt + 4 * row);
        plan.unitCalories[row] = StoredInRange(calories, -kMostServingCalories, kMostServingCalories, 0.0f);
    }
    std::memcpy(plan.rowText, bytes.data() + kRowTextAt, sizeof plan.rowText);
    std::memcpy(plan.amount, bytes.data() + kAmountAt, sizeof plan.amount);
    for (int row = 0; row < kPlanRows; ++row) {
        // Row 89 is blanked every time, since rowCount is at most 89.
        if (row >= plan.rowCount) {
            BlankPlanRow(plan, row);
            continue;
        }
        plan.rowText[row][kPlanRowTextSize - 1] = '\0';
        for (auto& amount : plan.amount[row]) amount[kPlanAmountSize - 1] = '\0';
    }
}
