// Builds small BMP and ICO files in memory for the decoder and parser tests.
#pragma once

#include <cstdint>
#include <vector>

// DibBytes reads values at row * width + x, so it needs width * height entries. At 24 bits
// SmallPicture leaves the palette empty, and no colour table is written.
struct BmpSpec {
    int width = 3;
    int height = 2;
    int bitsPerPixel = 4;
    bool topDown = false;
    std::vector<std::uint32_t> palette;  // 0x00RRGGBB; written as the colour table
    std::vector<std::uint32_t> values;   // row 0 first: palette indices, or 0x00RRGGBB at 24 bits
};

// Low byte first: PutLe(out, 0x0102, 2) appends 02 and then 01. At most 4 bytes may be asked for,
// as a wider shift of a 32-bit value is undefined.
inline void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Rows are padded to whole 32-bit units. Three pixels at 4 bits are 12 bits, so (12 + 31) / 32 * 4
// gives 4 bytes; at 24 bits they are 72 bits and take 12 bytes.
inline std::size_t RowStride(int width, int bitsPerPixel) {
    return (static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

// The info header, colour table and rows; `storedHeight` as the header should say.
inline std::vector<std::uint8_t> DibBytes(const BmpSpec& spec, int storedHeight) {
    std::vector<std::uint8_t> out;
    // The 40 header bytes in field order: header size, width, height, planes, bits per pixel,
    // compression (0 for none), image size (may be 0 when uncompressed), two resolutions, colours
    // used and colours important.
    PutLe(out, 40, 4);
    PutLe(out, static_cast<std::uint32_t>(spec.width), 4);
    PutLe(out, static_cast<std::uint32_t>(storedHeight), 4);
    PutLe(out, 1, 2);
    PutLe(out, static_cast<std::uint32_t>(spec.bitsPerPixel), 2);
    PutLe(out, 0, 4);
    PutLe(out, 0, 4);
    PutLe(out, 2835, 4);
    PutLe(out, 2835, 4);
    PutLe(out, static_cast<std::uint32_t>(spec.palette.size()), 4);
    PutLe(out, 0, 4);
    for (std::uint32_t colour : spec.palette) PutLe(out, colour, 4);  // B, G, R, 0 in little-endian order
    const std::size_t stride = RowStride(spec.width, spec.bitsPerPixel);
    for (int fileRow = 0; fileRow < spec.height; ++fileRow) {
        // Bottom-up files store the last row first: with height 2, file row 0 takes picture row 1.
        const int row = spec.topDown ? fileRow : spec.height - 1 - fileRow;
        // Starts at zero because the packed pixels are ORed in below, and so that the padding is
        // zero too.
        std::vector<std::uint8_t> bytes(stride, 0);
        for (int x = 0; x < spec.width; ++x) {
            const std::uint32_t value = spec.values[static_cast<std::size_t>(row * spec.width + x)];
            if (spec.bitsPerPixel == 24) {
                // 24-bit pixels are stored blue, green, red, so the low byte of 0x00RRGGBB goes
                // first.
                bytes[3 * x] = static_cast<std::uint8_t>(value);
                bytes[3 * x + 1] = static_cast<std::uint8_t>(value >> 8);
                bytes[3 * x + 2] = static_cast<std::uint8_t>(value >> 16);
            } else {
                const int bit = x * spec.bitsPerPixel;
                // The leftmost pixel takes the highest bits of a byte. At 4 bits, x = 1 gives bit
                // 4 and a shift of 0, the low half; at 1 bit, x = 2 gives a shift of 5. An index
                // must fit in bitsPerPixel, or it would spill into its neighbour.
                bytes[bit / 8] |= static_cast<std::uint8_t>(value << (8 - spec.bitsPerPixel - bit % 8));
            }
        }
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

inline std::vector<std::uint8_t> BmpBytes(const BmpSpec& spec) {
    // A negative height is how the header marks rows stored from the top down.
    const std::vector<std::uint8_t> dib = DibBytes(spec, spec.topDown ? -spec.height : spec.height);
    // The pixels follow the 14-byte file header, the 40-byte info header and 4 bytes per colour:
    // with five colours they start at 14 + 40 + 20 = 74.
    const std::uint32_t pixelOffset = 14 + 40 + static_cast<std::uint32_t>(4 * spec.palette.size());
    std::vector<std::uint8_t> out = {'B', 'M'};
    PutLe(out, static_cast<std::uint32_t>(14 + dib.size()), 4);
    PutLe(out, 0, 4);
    PutLe(out, pixelOffset, 4);
    out.insert(out.end(), dib.begin(), dib.end());
    return out;
}

// One bottom-up image with an all-opaque mask after the colour rows.
inline std::vector<std::uint8_t> IcoBytes(const BmpSpec& spec) {
    // An icon's header counts the colour rows and the mask rows together, hence the doubled
    // height. It is positive, which means bottom-up, so spec.topDown must be false here.
    std::vector<std::uint8_t> image = DibBytes(spec, 2 * spec.height);
    // The mask has 1 bit per pixel and its own stride: a 3 x 2 picture gains 4 * 2 = 8 bytes. Zero
    // bits mean opaque.
    image.resize(image.size() + RowStride(spec.width, 1) * spec.height, 0);
    std::vector<std::uint8_t> out;
    PutLe(out, 0, 2);
    PutLe(out, 1, 2);
    PutLe(out, 1, 2);
    // Width and height have one byte each in the directory entry; 256 would become 0, which the
    // format reads as 256.
    out.push_back(static_cast<std::uint8_t>(spec.width));
    out.push_back(static_cast<std::uint8_t>(spec.height));
    out.push_back(static_cast<std::uint8_t>(spec.palette.size()));
    out.push_back(0);
    PutLe(out, 1, 2);
    PutLe(out, static_cast<std::uint32_t>(spec.bitsPerPixel), 2);
    PutLe(out, static_cast<std::uint32_t>(image.size()), 4);
    // The image starts after the 6-byte directory header and one 16-byte entry.
    PutLe(out, 22, 4);
    out.insert(out.end(), image.begin(), image.end());
    return out;
}

// A 3 x 2 picture in four colours: red green blue / white black red.
inline BmpSpec SmallPicture(int bitsPerPixel, bool topDown = false) {
    BmpSpec spec;
    spec.bitsPerPixel = bitsPerPixel;
    spec.topDown = topDown;
    const std::vector<std::uint32_t> colours = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xFF0000};
    if (bitsPerPixel == 24) {
        spec.values = colours;
        return spec;
    }
    // The indices spell out the same six colours as the 24-bit list, so 4-bit, 8-bit and 24-bit
    // pictures can share one expected result.
    spec.palette = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000};
    spec.values = {0, 1, 2, 3, 4, 0};
    if (bitsPerPixel == 1) {  // two colours only: red and green
        spec.palette = {0xFF0000, 0x00FF00};
        spec.values = {0, 1, 0, 1, 1, 0};
    }
    return spec;
}
