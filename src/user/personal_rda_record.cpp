/*
 * Converts a personal allowance record to and from its fixed 188-byte form in the file. Both
 * directions go through a byte buffer filled field by field, so padding in the struct cannot
 * change the file layout.
 */
#include "user/personal_rda_record.h"

#include <algorithm>
#include <cstring>

#include "common/little_endian.h"

namespace {
using RecordBytes = unsigned char[kPersonalRdaRecordSize];

void Encode(const PersonalRdaRecord& record, RecordBytes& bytes) {
    std::memcpy(bytes, record.name, kUserNameSize);
    // Value 0 goes to offset 40, right behind the name, and value 36 to offset 184, which ends the
    // record at 188.
    for (int index = 0; index < kNutrientCount; ++index) {
        WriteLittleFloat(bytes + kUserNameSize + 4 * index, record.values[index]);
    }
}

void Decode(const RecordBytes& bytes, PersonalRdaRecord& record) {
    std::memcpy(record.name, bytes, kUserNameSize);
    for (int index = 0; index < kNutrientCount; ++index) {
        record.values[index] = ReadLittleFloat(bytes + kUserNameSize + 4 * index);
    }
}
}  // namespace

std::string_view StoredName(const char (&name)[kUserNameSize]) {
    // The view borrows the caller's array and must not outlive it.
    return {name, static_cast<std::size_t>(std::find(name, name + kUserNameSize, '\0') - name)};
}

bool ReadPersonalRda(std::FILE* file, PersonalRdaRecord& record) {
    RecordBytes bytes;
    // A short read returns before decoding, so the caller's record stays unchanged.
    if (std::fread(bytes, 1, kPersonalRdaRecordSize, file) != kPersonalRdaRecordSize) return false;
    Decode(bytes, record);
    return true;
}

bool WritePersonalRda(std::FILE* file, const PersonalRdaRecord& record) {
    RecordBytes bytes;
    Encode(record, bytes);
    return std::fwrite(bytes, 1, kPersonalRdaRecordSize, file) == kPersonalRdaRecordSize;
}
