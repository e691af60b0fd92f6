// The fuzzed bytes are rdas.dbs: a user's table is loaded from it, saved back and deleted.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/rewrite.h"
#include "file_input.h"
#include "fuzz_check.h"
#include "platform/files.h"
#include "user/options.h"
#include "user/personal_rda_record.h"
#include "user/rda_systems.h"
#include "user/rdas.h"
#include "user/user_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteInputFile(kPersonalRdaFileName, data, size);
    gOptions = Options{};
    gUser = UserRecord{};
    std::strcpy(gUser.name, "Alice");
    gUser.age = 30.0f;
    gUser.category = CategoryFemale;
    // No RDAS.DAT here: a user without a table of their own gets no national one either.
    ClearRdas();
    LoadPersonalRdas(HWND{});
    for (float value : gRdas) Require(IsAllowance(value), "a loaded table holds only what its dialog takes");
    const NutrientValues saved = gRdas;
    if (SavePersonalRdas() == 0) {
        Require(FileLength(kPersonalRdaFileName) % kPersonalRdaRecordSize ==
                    static_cast<long>(size % kPersonalRdaRecordSize),
                "a save keeps a part-record at the end as it was");
        ClearRdas();
        Require(LoadPersonalRdas(HWND{}) == 0 && std::memcmp(&gRdas, &saved, sizeof saved) == 0,
                "the saved table loads back");
    }
    if (DeletePersonalRdas(gUser.name) == 0) {
        Require(LoadPersonalRdas(HWND{}) != 0, "a deleted table is gone");
    }
    Require(!FileExists(kScratchFileName), "no scratch file is left behind");
    return 0;
}
