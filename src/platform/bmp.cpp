// Device-independent bitmaps as stored in .bmp files and inside .ico files.
#include <cstdint>
#include <optional>
#include <span>

#include "platform/resources.h"

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::size_t kIconDirectorySize = 6;
constexpr std::size_t kIconEntrySize = 16;

// The offset is compared with the size first, so the subtraction cannot wrap around; a read past
// the end gives nullopt instead of a value.
std::optional<std::uint32_t> ReadU16(Bytes bytes, std::size_t offset) {
    if (offset > bytes.size() || bytes.size() - offset < 2) return std::nullopt;
    return static_cast<std::uint32_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::optional<std::uint32_t> ReadU32(Bytes bytes, std::size_t offset) {
    if (offset > bytes.size() || bytes.size() - offset < 4) return std::nullopt;
    return static_cast<std::uint32_t>(bytes[offset]) | (static_cast<std::uint32_t>(bytes[offset + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

// Packs a pixel as 0x00RRGGBB: red 255, green 128, blue 0 gives 0xFF8000.
std::uint32_t Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return (static_cast<std::uint32_t>(red) << 16) | (static_cast<std::uint32_t>(green) << 8) | blue;
}

// Stored rows are padded to whole 32-bit units. Five pixels of 24 bits are 120 bits, (120 + 31) /
// 32 is 4 units, so a row takes 16 bytes, not 15.
std::uint64_t RowBytes(std::uint64_t width, std::uint64_t bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

struct DibHeader {
    std::int64_t width = 0;
    std::int64_t height = 0;  // negative: rows stored top-down
    std::uint32_t bitsPerPixel = 0;
    std::size_t paletteOffset = 0;
    std::uint32_t paletteSize = 0;
};

// Accepts uncompressed images of 1, 4, 8 or 24 bits whose header and palette lie wholly inside
// `dib`, and returns nullopt for anything else. The decoders rely on these checks and do not
// repeat them.
std::optional<DibHeader> ReadDibHeader(Bytes dib) {
    const auto headerSize = ReadU32(dib, 0);
    const auto width = ReadU32(dib, 4);
    const auto height = ReadU32(dib, 8);
    const auto planes = ReadU16(dib, 12);
    const auto bitsPerPixel = ReadU16(dib, 14);
    const auto compression = ReadU32(dib, 16);
    const auto colorsUsed = ReadU32(dib, 32);
    // colorsUsed lies furthest in, so once it has been read the smaller offsets were in range too,
    // and the values below can be dereferenced.
    if (!headerSize || *headerSize < kInfoHeaderSize || *headerSize > dib.size() || !colorsUsed) return std::nullopt;
    if (*planes != 1 || *compression != 0) return std::nullopt;
    if (*bitsPerPixel != 1 && *bitsPerPixel != 4 && *bitsPerPixel != 8 && *bitsPerPixel != 24) return std::nullopt;
    DibHeader header;
    // The 32-bit values are reinterpreted as signed, then widened: a stored FFFFFFFF becomes
    // height -1, and even the lowest 32-bit height can be negated in 64 bits.
    header.width = static_cast<std::int32_t>(*width);
    header.height = static_cast<std::int32_t>(*height);
    header.bitsPerPixel = *bitsPerPixel;
    header.paletteOffset = *headerSize;
    if (header.width <= 0 || header.height == 0) return std::nullopt;
    if (header.bitsPerPixel <= 8) {
        const std::uint32_t largest = 1u << header.bitsPerPixel;
        // Zero colours used stands for the full palette, which is 16 entries at 4 bits. A count
        // above what an index can reach is refused.
        header.paletteSize = *colorsUsed == 0 ? largest : *colorsUsed;
        if (header.paletteSize > largest) return std::nullopt;
    }
    // paletteOffset is at most dib.size(), so the subtraction cannot wrap; dividing the room by 4
    // avoids overflow in a multiplication.
    if ((dib.size() - header.paletteOffset) / 4 < header.paletteSize) return std::nullopt;
    return header;
}

// Decodes `rows` rows of pixels starting at `pixelOffset` of `dib`.
bool DecodePixels(Bytes dib, const DibHeader& header, std::int64_t rows, std::size_t pixelOffset, BitmapResource& out) {
    // `rows` is passed separately because an icon's header height counts more than its colour
    // rows; from the header height only the sign is used here.
    const bool topDown = header.height < 0;
    const std::uint64_t rowBytes = RowBytes(static_cast<std::uint64_t>(header.width), header.bitsPerPixel);
    // Dividing the remaining bytes by the row size avoids an overflowing product. The width is
    // positive, so rowBytes is at least 4 and never a zero divisor.
    if (pixelOffset > dib.size() || (dib.size() - pixelOffset) / rowBytes < static_cast<std::uint64_t>(rows)) {
        return false;
    }
    std::vector<std::uint32_t> palette(header.paletteSize);
    for (std::uint32_t i = 0; i < header.paletteSize; ++i) {
        // Each palette entry takes four bytes, blue first, then green and red; the fourth is not
        // read.
        const std::size_t entry = header.paletteOffset + 4 * i;
        palette[i] = Rgb(dib[entry + 2], dib[entry + 1], dib[entry]);
    }
    const auto width = static_cast<std::size_t>(header.width);
    std::vector<std::uint32_t> pixels(width * static_cast<std::size_t>(rows));
    for (std::int64_t row = 0; row < rows; ++row) {
        const std::uint8_t* source = dib.data() + pixelOffset + static_cast<std::size_t>(row) * rowBytes;
        // The output runs top-down. With 3 rows stored bottom-up, stored row 0 lands in output row
        // 2.
        std::uint32_t* target = pixels.data() + width * static_cast<std::size_t>(topDown ? row : rows - 1 - row);
        for (std::size_t x = 0; x < width; ++x) {
            if (header.bitsPerPixel == 24) {
                target[x] = Rgb(source[3 * x + 2], source[3 * x + 1], source[3 * x]);
                continue;
            }
            const std::size_t bit = x * header.bitsPerPixel;
            // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 starts at bit 12: byte
            // 1, shift 8 - 4 - 4 = 0, the low half of that byte.
            const unsigned shift = 8 - header.bitsPerPixel - bit % 8;
            const unsigned index = (source[bit / 8] >> shift) & ((1u << header.bitsPerPixel) - 1);
            // A palette may be shorter than the bit depth allows, so an index beyond it fails the
            // whole image.
            if (index >= palette.size()) return false;
            target[x] = palette[index];
        }
    }
    // `out` is first written here, after every pixel has decoded, so a failure leaves the caller's
    // bitmap as it was.
    out.width = static_cast<int>(header.width);
    out.height = static_cast<int>(rows);
    out.bitsPerPixel = static_cast<int>(header.bitsPerPixel);
    out.pixels = std::move(pixels);
    return true;
}

}  // namespace

bool DecodeBmp(const std::vector<std::uint8_t>& bytes, BitmapResource& out) {
    const Bytes file(bytes);
    if (file.size() < kFileHeaderSize || file[0] != 'B' || file[1] != 'M') return false;
    const auto pixelOffset = ReadU32(file, 10);
    // The size check above guarantees this read succeeds. The lower bound keeps the subtraction in
    // the last line from wrapping.
    if (*pixelOffset < kFileHeaderSize) return false;
    const Bytes dib = file.subspan(kFileHeaderSize);
    const auto header = ReadDibHeader(dib);
    if (!header) return false;
    const std::int64_t rows = header->height < 0 ? -header->height : header->height;
    // The file counts the pixel offset from its own start, DecodePixels from the start of `dib`:
    // 54 becomes 40.
    return DecodePixels(dib, *header, rows, *pixelOffset - kFileHeaderSize, out);
}

// Decodes the image of the first directory entry, whatever the count says, and returns its colours
// without the mask.
bool DecodeIco(const std::vector<std::uint8_t>& bytes, BitmapResource& out) {
    const Bytes file(bytes);
    const auto reserved = ReadU16(file, 0);
    const auto type = ReadU16(file, 2);
    const auto count = ReadU16(file, 4);
    const auto imageSize = ReadU32(file, kIconDirectorySize + 8);
    const auto imageOffset = ReadU32(file, kIconDirectorySize + 12);
    // imageOffset is the last field read, so having it means the others were in range as well.
    if (!imageOffset || *reserved != 0 || *type != 1 || *count == 0) return false;
    if (*imageOffset > file.size() || file.size() - *imageOffset < *imageSize) return false;
    // The image has to start behind the whole directory: with 2 entries, at 6 + 2 * 16 = 38 or
    // later.
    if (*imageOffset < kIconDirectorySize + kIconEntrySize * *count) return false;
    const Bytes dib = file.subspan(*imageOffset, *imageSize);
    const auto header = ReadDibHeader(dib);
    // The stored height covers the colour rows and the transparency mask below them.
    if (!header || header->height < 0 || header->height % 2 != 0) return false;
    // A 32-pixel-high icon stores a height of 64, of which 32 are colour rows.
    const std::int64_t rows = header->height / 2;
    const std::size_t pixelOffset = header->paletteOffset + 4 * std::size_t{header->paletteSize};
    const std::uint64_t colourBytes = RowBytes(static_cast<std::uint64_t>(header->width), header->bitsPerPixel) * rows;
    const std::uint64_t maskBytes = RowBytes(static_cast<std::uint64_t>(header->width), 1) * rows;
    // The mask must be present although it is not decoded. A 32 by 32 icon at 4 bits needs 16 * 32
    // + 4 * 32 = 640 bytes after its palette.
    if (dib.size() - pixelOffset < colourBytes + maskBytes) return false;
    return DecodePixels(dib, *header, rows, pixelOffset, out);
}
