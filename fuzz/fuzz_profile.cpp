// The fuzzed bytes are win.ini; the look-up is the one the programs make, also into a buffer too
// small for most values, and one of empty names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "file_input.h"
#include "fuzz_check.h"
#include "platform/windows.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool windirSet = setenv("QUORVIN_WINDIR", EnterScratchDirectory().path().c_str(), 1) == 0;
    Require(windirSet, "QUORVIN_WINDIR is set");
    WriteInputFile("win.ini", data, size);
    GetProfileString("windows", "device", "");
    GetProfileString("", "", "");
    char small[8];
    std::memset(small, 'x', sizeof small);
    const int copied = GetProfileString("windows", "device", "fallback value", small, sizeof small);
    Require(copied >= 0 && copied < static_cast<int>(sizeof small) && small[copied] == '\0',
            "a profile value is cut to the buffer and terminated");
    return 0;
}
