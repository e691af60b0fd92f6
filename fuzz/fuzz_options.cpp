// The fuzzed bytes are globalop.dat.
#include <cstddef>
#include <cstdint>

#include "file_input.h"
#include "fuzz_check.h"
#include "user/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteInputFile(kOptionsFileName, data, size);
    LoadOptions();
    // These checks do not depend on what LoadOptions made of the file, so even an empty or cut-off
    // globalop.dat must leave gOptions with values inside both ranges.
    Require(gOptions.database == kDatabaseProfessional || gOptions.database == kDatabasePersonal,
            "the database is one of the two");
    Require(gOptions.rdaSystem >= kRdaSystemNas && gOptions.rdaSystem <= kRdaSystemPersonal,
            "the RDA system is one of the menu's");
    return 0;
}
