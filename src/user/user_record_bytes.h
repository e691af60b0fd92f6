// The 68-byte image of a UserRecord in user.dbs, little-endian, field by field.
#pragma once

#include <array>
#include <cstdio>
#include <string_view>

#include "common/record_bytes.h"
#include "common/record_file.h"
#include "user/user_record.h"

constexpr int kUserRecordSize = 68;

using UserRecordBytes = std::array<unsigned char, kUserRecordSize>;

UserRecordBytes EncodeUser(const UserRecord& user);
// The name always comes out terminated, even from a record whose 40 name bytes have no zero.
void DecodeUser(const UserRecordBytes& bytes, UserRecord& user);
// The stored name up to its terminator, at most 39 characters, read in place.
inline std::string_view StoredUserName(const UserRecordBytes& bytes) { return StoredRecordName(bytes, kUserNameSize); }

// user.dbs as the record file reads it.
extern const RecordFormat kUserFormat;

inline bool WriteUserRecord(std::FILE* file, const UserRecordBytes& bytes) { return WriteRecordBytes(file, bytes); }
