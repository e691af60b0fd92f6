// Fixed-size records on disk read, written and named the same way whatever they hold.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string_view>

// False at the end of the file and for a part-record cut short there.
template <std::size_t N>
bool ReadRecordBytes(std::FILE* file, std::array<unsigned char, N>& bytes) {
    return std::fread(bytes.data(), 1, N, file) == N;
}

template <std::size_t N>
bool WriteRecordBytes(std::FILE* file, const std::array<unsigned char, N>& bytes) {
    return std::fwrite(bytes.data(), 1, N, file) == N;
}

// The name a record starts with, up to its terminator and at most nameSize - 1 characters, in place.
template <std::size_t N>
std::string_view StoredRecordName(const std::array<unsigned char, N>& bytes, std::size_t nameSize) {
    const char* name = reinterpret_cast<const char*>(bytes.data());
    return std::string_view(name, strnlen(name, nameSize - 1));
}
