// Byte order of every binary record on disk: little-endian, written and read field by field.
#pragma once

#include <bit>
#include <cstdint>

inline std::uint16_t ReadLittle16(const unsigned char* bytes) {
    // The low byte comes first: 34 12 in hexadecimal reads as 0x1234.
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

inline std::uint32_t ReadLittle32(const unsigned char* bytes) {
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

// The bit pattern is taken over as it stands, with no numeric conversion.
inline float ReadLittleFloat(const unsigned char* bytes) { return std::bit_cast<float>(ReadLittle32(bytes)); }

inline void WriteLittle16(unsigned char* bytes, std::uint16_t value) {
    bytes[0] = static_cast<unsigned char>(value & 0xFF);
    bytes[1] = static_cast<unsigned char>(value >> 8);
}

inline void WriteLittle32(unsigned char* bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        // Byte i holds the 8 bits from bit 8 * i upwards, so 0x12345678 is stored as 78 56 34 12.
        bytes[i] = static_cast<unsigned char>((value >> (8 * i)) & 0xFF);
    }
}

inline void WriteLittleFloat(unsigned char* bytes, float value) {
    WriteLittle32(bytes, std::bit_cast<std::uint32_t>(value));
}
