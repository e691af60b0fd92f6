// Scripts may name "pic.bmp" and "pic.ico", the only resource files there are.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/bmp_builder.h"
#include "platform/resources.h"

namespace {
const ResourceFiles& Files() {
    // Static, so the two pictures are encoded on the first call and shared by later inputs; const,
    // so no script can change them for the next.
    static const ResourceFiles files = {
        {"pic.bmp", BmpBytes(SmallPicture(4))},
        {"pic.ico", IcoBytes(SmallPicture(4))},
    };
    return files;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    ResourceSet resources;
    std::string error;
    const bool parsed = ParseResourceScript(script, Files(), resources, error);
    // Fails both ways: on success with a message, and on failure without one.
    Require(parsed == error.empty(), "a script fails with a message, and only then");
    if (!parsed) {
        // The set was empty before the parse, so anything found in it now came from the failed
        // script.
        Require(resources.dialogs.empty() && resources.menus.empty() && resources.bitmaps.empty() &&
                    resources.icons.empty(),
                "a failed script adds nothing");
    }
    return 0;
}
