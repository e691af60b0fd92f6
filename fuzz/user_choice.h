// The first byte of an input picks the user a stored table is read for; the rest is the file.
#pragma once

#include <cstddef>
#include <cstdint>

struct ChosenInput {
    unsigned choice = 0;
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};

inline ChosenInput SplitChoice(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return {0, data, 0};
    return {data[0], data + 1, size - 1};
}
