// Small plans for the plan tests: rows of a given text, calories and amounts, and plan files
// made of their records.
#pragma once

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "plans/plan_record_bytes.h"
#include "plans/plan_table.h"
#include "support/working_directory.h"

// One row for MakePlan. Amounts may stop early; the days left out stay blank.
struct PlanRow {
    std::string text;
    float unitCalories = 0.0f;
    std::vector<std::string> amounts;  // Sunday first
};

// Builds on a zeroed record and copies at most one byte less than each field holds, so longer
// texts are cut and still terminated. The rows must fit kPlanRows and the amounts of a row its
// seven days.
inline PlanRecord MakePlan(const std::string& name, std::initializer_list<PlanRow> rows = {}) {
    PlanRecord plan{};
    std::strncpy(plan.name, name.c_str(), kPlanNameSize - 1);
    for (const PlanRow& row : rows) {
        const int at = plan.rowCount++;
        std::strncpy(plan.rowText[at], row.text.c_str(), kPlanRowTextSize - 1);
        plan.unitCalories[at] = row.unitCalories;
        for (std::size_t day = 0; day < row.amounts.size(); ++day) {
            std::strncpy(plan.amount[at][day], row.amounts[day].c_str(), kPlanAmountSize - 1);
        }
    }
    return plan;
}

inline std::string RecordBytes(const PlanRecord& plan) {
    PlanRecordBytes bytes;
    EncodePlan(plan, bytes);
    return std::string(bytes.begin(), bytes.end());
}

inline std::string PlanFile(std::initializer_list<PlanRecord> plans) {
    std::string bytes;
    for (const PlanRecord& plan : plans) bytes += RecordBytes(plan);
    return bytes;
}

inline std::vector<std::string> StoredPlanNames(const std::string& fileName) {
    const std::string bytes = WorkingDirectory::Read(fileName);
    std::vector<std::string> names;
    // Steps by whole records, so a tail shorter than a record is not listed. The name length is
    // capped at the field size less one, which keeps an unterminated name from running into the
    // bytes after it.
    for (std::size_t at = 0; at + kPlanRecordSize <= bytes.size(); at += kPlanRecordSize) {
        names.emplace_back(bytes.c_str() + at, strnlen(bytes.c_str() + at, kPlanNameSize - 1));
    }
    return names;
}
