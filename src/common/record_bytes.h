// Fixed-size records and fields on disk read, written and named the same way whatever they hold.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string_view>

// The text a fixed field holds, in place: up to its terminator, at most N - 1 characters, so that
// a field whose bytes hold no terminator still reads as the text a terminated copy would.
template <std::size_t N>
std::string_view StoredText(const char (&field)[N]) {
    return std::string_view(field, strnlen(field, N - 1));
}

// The same for a field cut out of a record's bytes: at most field.size() - 1 characters.
inline std::string_view StoredFieldText(std::string_view field) {
    return field.empty() ? field : field.substr(0, strnlen(field.data(), field.size() - 1));
}

// False at the end of the file and for a part-record cut short there.
template <std::size_t N>
bool ReadRecordBytes(std::FILE* file, std::array<unsigned char, N>& bytes) {
    return std::fread(bytes.data(), 1, N, file) == N;
}

template <std::size_t N>
bool WriteRecordBytes(std::FILE* file, const std::array<unsigned char, N>& bytes) {
    return std::fwrite(bytes.data(), 1, N, file) == N;
}

// The name a record starts with, as StoredText reads a field of nameSize bytes.
template <std::size_t N>
std::string_view StoredRecordName(const std::array<unsigned char, N>& bytes, std::size_t nameSize) {
    return StoredFieldText(std::string_view(reinterpret_cast<const char*>(bytes.data()), nameSize));
}

// A fixed-size record as the record file passes it, and back.
template <std::size_t N>
std::string_view RecordView(const std::array<unsigned char, N>& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), N);
}

template <std::size_t N>
std::array<unsigned char, N> RecordArray(std::string_view record) {
    std::array<unsigned char, N> bytes{};
    std::memcpy(bytes.data(), record.data(), std::min(N, record.size()));
    return bytes;
}
