// The record of rdas.dbs: a user name and the 37 values of that user's table.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "common/nutrient_table.h"
#include "common/record_file.h"
#include "user/user_record.h"

constexpr const char* kPersonalRdaFileName = "rdas.dbs";
constexpr int kPersonalRdaRecordSize = kUserNameSize + 4 * kNutrientCount;  // 188

struct PersonalRdaRecord {
    char name[kUserNameSize] = {};  // the bytes after the terminator are stored as they are
    NutrientValues values{};
};

// What the personal table's dialog takes, as many digits as its fields show back: 0 to 9999, or
// -1 for no allowance (as 0 is).
constexpr double kMostAllowance = 9999.0;
constexpr double kNoAllowance = -1.0;
bool IsAllowance(double value);

// Up to the terminator, or all 40 bytes of a name that has none.
std::string_view StoredName(const char (&name)[kUserNameSize]);

// rdas.dbs as the record file reads it, each record named as StoredName reads it.
extern const RecordFormat kPersonalRdaFormat;

std::string EncodePersonalRda(const PersonalRdaRecord& record);
// `bytes` is a whole record. A value the dialog would not take (NaN, infinity, -3) reads as 0, no
// allowance.
PersonalRdaRecord DecodePersonalRda(std::string_view bytes);

bool WritePersonalRda(std::FILE* file, const PersonalRdaRecord& record);
