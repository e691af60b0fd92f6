/*
 * Parses the fuzzed bytes as an automation script, then checks that line numbers rise and that an
 * error message begins with the given file name.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "drivers/automation/script.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ParsedScript script = ParseScript(text, "fuzz.script");
    int previous = 0;
    for (const ScriptLine& line : script.lines) {
        Require(line.lineNumber > previous, "script lines keep their order");
        previous = line.lineNumber;
    }
    if (!script.error.empty()) Require(script.error.rfind("fuzz.script:", 0) == 0, "a fault names the file");
    return 0;
}
