/*
 * Decodes the fuzzed bytes as a bitmap and checks the resulting picture only if the decoder
 * accepts them.
 */
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "picture_check.h"
#include "platform/resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BitmapResource picture;
    if (DecodeBmp(std::vector<std::uint8_t>(data, data + size), picture)) RequireWholePicture(picture);
    return 0;
}
