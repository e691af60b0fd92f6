/*
 * Converts a profile between the UserRecord in memory and its 68-byte stored form, and tells the
 * record file how to read and name such records. Both directions share one set of offsets, so the
 * stored form does not depend on padding in the struct. Encoding writes the values as they stand,
 * while decoding also replaces measures, factor, goal and targets that the dialogs would refuse.
 */
#include "user/user_record_bytes.h"

#include <cstring>

#include "common/little_endian.h"
#include "common/stored_numbers.h"

namespace {
// The name fills bytes 0 to 39. Three 4-byte floats then lead to offset 52, four 16-bit values to
// 60, one float to 64 and two 16-bit values to 68, the record size. With a changed offset, records
// already stored would be misread.
constexpr int kAgeAt = 40;
constexpr int kHeightAt = 44;
constexpr int kWeightAt = 48;
constexpr int kMetabolicFactorAt = 52;
constexpr int kFrameSizeAt = 54;
constexpr int kCategoryAt = 56;
constexpr int kActivityAt = 58;
constexpr int kWeightGoalAt = 60;
constexpr int kTargetIntakeAt = 64;
constexpr int kTargetExpenditureAt = 66;

void Put16(UserRecordBytes& bytes, int at, std::int16_t value) {
    // The unsigned type keeps the bit pattern: -1 is stored as the bytes FF FF, and Get16 turns
    // them back into -1.
    WriteLittle16(bytes.data() + at, static_cast<std::uint16_t>(value));
}

std::int16_t Get16(const UserRecordBytes& bytes, int at) {
    return static_cast<std::int16_t>(ReadLittle16(bytes.data() + at));
}

RecordRead NextUser(std::FILE* file, std::string& bytes) { return ReadFixedRecord(file, bytes, kUserRecordSize); }

std::string NameOfUser(std::string_view record) {
    return std::string(StoredFieldText(record.substr(0, kUserNameSize)));
}

// What the user and weight goal dialogs take. A measure out of range is no value (0), which the user
// dialog asks for again; targets out of range are not set, and so are worked out anew.
constexpr float kNoMeasure = 0.0f;
constexpr std::int16_t kTypicalFactor = 50;
constexpr std::int16_t kTargetNotSet = -1;
// The largest number that fits the four characters of the calorie fields.
constexpr std::int16_t kMostTarget = 9999;
constexpr float kLargestGoal = 9.0f;

void KeepToDialogRanges(UserRecord& user) {
    user.age = StoredInRange(user.age, 11.0f, 150.0f, kNoMeasure);
    user.height = StoredInRange(user.height, 12.0f, 99.0f, kNoMeasure);
    user.weight = StoredInRange(user.weight, 10.0f, 999.0f, kNoMeasure);
    user.metabolicFactor = StoredInRange<std::int16_t>(user.metabolicFactor, 1, 99, kTypicalFactor);
    user.weightGoal = StoredInRange(user.weightGoal, -kLargestGoal, kLargestGoal, 0.0f);
    const auto isTarget = [](std::int16_t value) { return value >= 0 && value <= kMostTarget; };
    // The targets are dropped as a pair: 2000 with -1 becomes -1 with -1. SaveUser looks only at
    // the intake when deciding to fill in both, so an expenditure unset alone would stay unset.
    if (!isTarget(user.targetIntake) || !isTarget(user.targetExpenditure)) {
        user.targetIntake = kTargetNotSet;
        user.targetExpenditure = kTargetNotSet;
    }
}
}  // namespace

const RecordFormat kUserFormat{NextUser, NameOfUser};

UserRecordBytes EncodeUser(const UserRecord& user) {
    UserRecordBytes bytes{};
    // All 40 bytes, the ones after the terminator as they are in memory.
    std::memcpy(bytes.data(), user.name, kUserNameSize);
    WriteLittleFloat(bytes.data() + kAgeAt, user.age);
    WriteLittleFloat(bytes.data() + kHeightAt, user.height);
    WriteLittleFloat(bytes.data() + kWeightAt, user.weight);
    Put16(bytes, kMetabolicFactorAt, user.metabolicFactor);
    Put16(bytes, kFrameSizeAt, user.frameSize);
    Put16(bytes, kCategoryAt, user.category);
    Put16(bytes, kActivityAt, user.activity);
    WriteLittleFloat(bytes.data() + kWeightGoalAt, user.weightGoal);
    Put16(bytes, kTargetIntakeAt, user.targetIntake);
    Put16(bytes, kTargetExpenditureAt, user.targetExpenditure);
    return bytes;
}

void DecodeUser(const UserRecordBytes& bytes, UserRecord& user) {
    std::memcpy(user.name, bytes.data(), kUserNameSize);
    user.name[kUserNameSize - 1] = '\0';
    user.age = ReadLittleFloat(bytes.data() + kAgeAt);
    user.height = ReadLittleFloat(bytes.data() + kHeightAt);
    user.weight = ReadLittleFloat(bytes.data() + kWeightAt);
    user.metabolicFactor = Get16(bytes, kMetabolicFactorAt);
    user.frameSize = Get16(bytes, kFrameSizeAt);
    user.category = Get16(bytes, kCategoryAt);
    user.activity = Get16(bytes, kActivityAt);
    user.weightGoal = ReadLittleFloat(bytes.data() + kWeightGoalAt);
    user.targetIntake = Get16(bytes, kTargetIntakeAt);
    user.targetExpenditure = Get16(bytes, kTargetExpenditureAt);
    // Comes last because it works on the decoded values. A stored age of 8 turns into 0, which
    // still lets the information dialog open and is reported there as missing.
    KeepToDialogRanges(user);
}
