// The 68-byte image of a UserRecord in user.dbs, little-endian, field by field.
#pragma once

#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

#include "common/record_bytes.h"
#include "user/user_record.h"

constexpr int kUserRecordSize = 68;

using UserRecordBytes = std::array<unsigned char, kUserRecordSize>;

UserRecordBytes EncodeUser(const UserRecord& user);
// The name always comes out terminated, even from a record whose 40 name bytes have no zero.
void DecodeUser(const UserRecordBytes& bytes, UserRecord& user);
// The stored name up to its terminator, at most 39 characters, read in place.
inline std::string_view StoredUserName(const UserRecordBytes& bytes) { return StoredRecordName(bytes, kUserNameSize); }

// False at the end of the file and for a part-record cut short there.
inline bool ReadUserRecord(std::FILE* file, UserRecordBytes& bytes) { return ReadRecordBytes(file, bytes); }
inline bool WriteUserRecord(std::FILE* file, const UserRecordBytes& bytes) { return WriteRecordBytes(file, bytes); }

// A large stdio buffer, so that records travel a block per system call rather than 4 kB. It must
// outlive every stream it is attached to.
class RecordStreamBuffer {
public:
    void attach(std::FILE* stream) { std::setvbuf(stream, bytes_.data(), _IOFBF, bytes_.size()); }

private:
    std::vector<char> bytes_ = std::vector<char>(64 * 1024);
};
