// The fuzzed bytes are user.dbs: a user is opened from it, saved back into it and deleted.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/rewrite.h"
#include "file_input.h"
#include "fuzz_check.h"
#include "platform/files.h"
#include "user/user_file.h"
#include "user/user_record.h"
#include "user/user_record_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteInputFile(kUserFileName, data, size);
    gUser = UserRecord{};
    OpenUser("Alice");
    // Whoever was read last, or nobody, goes back in.
    const std::string name = gUser.name;
    if (SaveUser() == 0) {
        Require(FileLength(kUserFileName) % kUserRecordSize == static_cast<long>(size % kUserRecordSize),
                "a save keeps a part-record at the end as it was");
        Require(OpenUser(name.c_str()) == 0, "the saved user opens");
    }
    if (DeleteUser(name.c_str()) == 0) {
        Require(OpenUser(name.c_str()) != 0, "a deleted user is gone");
    }
    Require(!FileExists(kScratchFileName), "no scratch file is left behind");
    return 0;
}
