/*
 * Converts a user's allowance table to and from the 188-byte record of rdas.dbs, and supplies the
 * functions by which the record file reads and names its records. Both directions share one
 * layout: 40 name bytes, then a little-endian 4-byte float for each nutrient index. Encoding
 * writes values unchecked; decoding filters them.
 */
#include "user/personal_rda_record.h"

#include <algorithm>
#include <cstring>

#include "common/little_endian.h"

namespace {
RecordRead NextPersonalRda(std::FILE* file, std::string& bytes) {
    return ReadFixedRecord(file, bytes, kPersonalRdaRecordSize);
}

std::string NameOfPersonalRda(std::string_view record) {
    const std::string_view name = record.substr(0, kUserNameSize);
    return std::string(name.substr(0, name.find('\0')));
}
}  // namespace

const RecordFormat kPersonalRdaFormat{NextPersonalRda, NameOfPersonalRda};

bool IsAllowance(double value) { return value == kNoAllowance || (value >= 0.0 && value <= kMostAllowance); }

// The view points into the caller's array, so it must not outlive it.
std::string_view StoredName(const char (&name)[kUserNameSize]) {
    return {name, static_cast<std::size_t>(std::find(name, name + kUserNameSize, '\0') - name)};
}

std::string EncodePersonalRda(const PersonalRdaRecord& record) {
    unsigned char bytes[kPersonalRdaRecordSize];
    std::memcpy(bytes, record.name, kUserNameSize);
    for (int index = 0; index < kNutrientCount; ++index) {
        WriteLittleFloat(bytes + kUserNameSize + 4 * index, record.values[index]);
    }
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

PersonalRdaRecord DecodePersonalRda(std::string_view bytes) {
    PersonalRdaRecord record;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::memcpy(record.name, data, kUserNameSize);
    for (int index = 0; index < kNutrientCount; ++index) {
        // Index 2, for example, sits at byte 40 + 4 * 2 = 48.
        const float value = ReadLittleFloat(data + kUserNameSize + 4 * index);
        // NaN fails every comparison in IsAllowance and so becomes 0, while a stored -1 is kept.
        record.values[index] = IsAllowance(value) ? value : 0.0f;
    }
    return record;
}

bool WritePersonalRda(std::FILE* file, const PersonalRdaRecord& record) {
    const std::string bytes = EncodePersonalRda(record);
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}
