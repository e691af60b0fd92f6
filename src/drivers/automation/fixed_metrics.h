// The automation display: fixed sizes so that scripts can compute geometry.
#pragma once

#include <string_view>

#include "platform/win_types.h"

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kCharWidth = 8;
constexpr int kCharHeight = 16;
constexpr int kPixelsPerInch = 96;
// The two frames differ only in height, by 20.
constexpr SIZE kFrameWithMenu{8, 48};
constexpr SIZE kFrameWithoutMenu{8, 28};
constexpr SIZE kDefaultClientSize{800, 560};

// Counts bytes and treats the text as a single line: "abcd" is 32 by 16, and an empty text is 0 by
// 16.
inline SIZE FixedTextExtent(std::string_view text) {
    return SIZE{kCharWidth * static_cast<int>(text.size()), kCharHeight};
}

TEXTMETRIC FixedTextMetrics();
int FixedDeviceCaps(int index);
