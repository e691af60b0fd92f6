// What a decoder that answers true promises about its picture.
#pragma once

#include <cstddef>

#include "fuzz_check.h"
#include "platform/resources.h"

inline void RequireWholePicture(const BitmapResource& picture) {
    Require(picture.width > 0 && picture.height > 0, "a decoded picture has a size");
    // Relies on the sign check above, as a negative side would turn into a huge size_t. Both sides
    // are widened before multiplying, so the product is not formed in a narrower type.
    Require(picture.pixels.size() == static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height),
            "a decoded picture has one pixel for each place");
    for (auto pixel : picture.pixels) Require((pixel & 0xFF000000u) == 0, "pixels are 0x00RRGGBB");
}
