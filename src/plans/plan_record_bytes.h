// The 6142-byte image of a PlanRecord in every plan file, little-endian, field by field.
#pragma once

#include <array>
#include <cstdio>
#include <string_view>

#include "common/record_bytes.h"
#include "common/record_file.h"
#include "plans/plan_table.h"

constexpr int kPlanRecordSize = 6142;

using PlanRecordBytes = std::array<unsigned char, kPlanRecordSize>;

void EncodePlan(const PlanRecord& plan, PlanRecordBytes& bytes);
// A stored record may be damaged: the row count comes out within 0 to 89, every text
// terminated, and the rows from the row count on blank, whatever the bytes held.
void DecodePlan(const PlanRecordBytes& bytes, PlanRecord& plan);
// The stored name up to its terminator, at most 19 characters, read in place.
inline std::string_view StoredPlanName(const PlanRecordBytes& bytes) { return StoredRecordName(bytes, kPlanNameSize); }

// mealplan.dbs and exerplan.dbs as the record file reads them.
extern const RecordFormat kPlanFormat;

// False at the end of the file and for a part-record cut short there.
inline bool ReadPlanRecord(std::FILE* file, PlanRecordBytes& bytes) { return ReadRecordBytes(file, bytes); }
inline bool WritePlanRecord(std::FILE* file, const PlanRecordBytes& bytes) { return WriteRecordBytes(file, bytes); }
