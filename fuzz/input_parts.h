// For targets whose input stands for several files: the parts between the separator lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "file_input.h"

constexpr std::string_view kPartSeparator = "\n--\n";

// Exactly `count` parts; those the input does not reach are empty, the last takes the rest.
inline std::vector<std::string_view> SplitParts(const std::uint8_t* data, std::size_t size, std::size_t count) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < count) {
        const std::size_t at = rest.find(kPartSeparator);
        parts.push_back(rest.substr(0, at));
        rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + kPartSeparator.size());
    }
    parts.push_back(rest);
    return parts;
}

// An empty part may have no bytes at all to point at.
inline void WriteInputFile(const char* name, std::string_view bytes) {
    static const std::uint8_t kNothing = 0;
    WriteInputFile(name, bytes.empty() ? &kNothing : reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}
