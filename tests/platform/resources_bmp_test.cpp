/*
 * Checks the decoding of BMP and ICO bytes into rows of colours. A BmpSpec describes a picture,
 * the builder turns it into file bytes, the decoder reads them, and the pixels are compared with
 * the colours worked out from the same spec. The refusal tests start from bytes of a picture that
 * decodes and then cut them short or change a field, so the change is what the decoder must catch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>

#include "bmp_builder.h"
#include "platform/resources.h"

namespace {

// At 24 bits the values are the colours themselves; at the lower depths they are indexes into the
// palette. They are listed from the top row down, whichever way the file stores its rows.
std::vector<std::uint32_t> ExpectedColours(const BmpSpec& spec) {
    if (spec.bitsPerPixel == 24) return spec.values;
    std::vector<std::uint32_t> colours;
    for (std::uint32_t index : spec.values) colours.push_back(spec.palette[index]);
    return colours;
}

struct DepthCase {
    int bitsPerPixel;
    bool topDown;
};

class BmpDepths : public testing::TestWithParam<DepthCase> {};

TEST_P(BmpDepths, DecodesEveryPixelWithRowZeroAtTheTop) {
    const BmpSpec spec = SmallPicture(GetParam().bitsPerPixel, GetParam().topDown);
    BitmapResource picture;
    // Set beforehand to show that decoding fills in the picture and leaves its name alone.
    picture.name = "kept";
    ASSERT_TRUE(DecodeBmp(BmpBytes(spec), picture));
    EXPECT_EQ(picture.width, 3);
    EXPECT_EQ(picture.height, 2);
    EXPECT_EQ(picture.bitsPerPixel, spec.bitsPerPixel);
    EXPECT_EQ(picture.pixels, ExpectedColours(spec));
    EXPECT_EQ(picture.name, "kept");
}

// Four depths, each with the rows stored bottom up and top down.
INSTANTIATE_TEST_SUITE_P(AllDepths, BmpDepths,
                         testing::Values(DepthCase{1, false}, DepthCase{4, false}, DepthCase{8, false},
                                         DepthCase{24, false}, DepthCase{1, true}, DepthCase{4, true},
                                         DepthCase{8, true}, DepthCase{24, true}));

TEST(Bmp, ReadsAPaddedRowOfOddWidth) {
    BmpSpec spec;
    spec.width = 33;  // 1 bit: 5 bytes of pixels, padded to 8
    spec.height = 1;
    spec.bitsPerPixel = 1;
    spec.palette = {0x000000, 0xFFFFFF};
    // Ones fall at x = 0, 3, 6 and so on up to 30. As 3 does not divide 8, neighbouring whole
    // bytes differ, and a byte out of place shows.
    for (int x = 0; x < spec.width; ++x) spec.values.push_back(x % 3 == 0 ? 1 : 0);
    BitmapResource picture;
    ASSERT_TRUE(DecodeBmp(BmpBytes(spec), picture));
    EXPECT_EQ(picture.pixels, ExpectedColours(spec));
}

using Decoder = bool (*)(const std::vector<std::uint8_t>&, BitmapResource&);

// Each cut copy is exactly as long as its length, so a read past it is a read past the buffer.
void ExpectEveryTruncationRefused(const std::vector<std::uint8_t>& whole, Decoder decode) {
    // The full length is left out, since the whole file is valid.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(length));
        BitmapResource picture;
        EXPECT_FALSE(decode(cut, picture)) << "cut to " << length;
        // A refusal must also leave no half-decoded pixels behind.
        EXPECT_TRUE(picture.pixels.empty());
    }
}

TEST(Bmp, EveryTruncationIsRefused) {
    for (int depth : {1, 4, 8, 24}) {
        SCOPED_TRACE(depth);
        ExpectEveryTruncationRefused(BmpBytes(SmallPicture(depth)), DecodeBmp);
    }
}

// Offsets into the file of the fields the damage cases overwrite.
constexpr std::size_t kPixelOffsetField = 10;
// The information header starts after the 14-byte file header, so its width, at byte 4, is at 14 +
// 4 = 18. The fields below are counted the same way.
constexpr std::size_t kWidthField = 18;
constexpr std::size_t kHeightField = 22;
constexpr std::size_t kPlanesField = 26;
constexpr std::size_t kDepthField = 28;
constexpr std::size_t kCompressionField = 30;
constexpr std::size_t kColoursUsedField = 46;

void Overwrite(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value, int size) {
    // BMP fields are little-endian: 17 written with size 4 becomes the bytes 17, 0, 0, 0. The
    // caller must keep the field within the bytes.
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// One overwritten field; size is its width in the file, so that its neighbours stay intact.
struct Damage {
    const char* what;
    std::size_t field;
    std::uint32_t value;
    int size;
};

class BmpDamage : public testing::TestWithParam<Damage> {};

TEST_P(BmpDamage, IsRefused) {
    // The undamaged picture decodes in BmpDepths, so a refusal here comes from the one changed
    // field.
    std::vector<std::uint8_t> bytes = BmpBytes(SmallPicture(4));
    Overwrite(bytes, GetParam().field, GetParam().value, GetParam().size);
    BitmapResource picture;
    EXPECT_FALSE(DecodeBmp(bytes, picture));
}

// The sizes are signed: 0xFFFFFFFF is -1, and 0x80000000 is the lowest 32-bit value, whose
// negation does not fit, which matters because a negative height means top down. A pixel offset of
// 4 falls inside the 14-byte file header. Four bits index at most 16 colours, so 17 is too many,
// and a table of 16 takes 64 bytes from offset 54, up to 118.
INSTANTIATE_TEST_SUITE_P(
    Fields, BmpDamage,
    testing::Values(Damage{"not BM", 0, 'X', 1}, Damage{"run-length compressed", kCompressionField, 2, 4},
                    Damage{"16 bits", kDepthField, 16, 2}, Damage{"32 bits", kDepthField, 32, 2},
                    Damage{"two planes", kPlanesField, 2, 2}, Damage{"zero width", kWidthField, 0, 4},
                    Damage{"negative width", kWidthField, 0xFFFFFFFF, 4}, Damage{"zero height", kHeightField, 0, 4},
                    Damage{"huge width", kWidthField, 0x7FFFFFFF, 4},
                    Damage{"huge top-down height", kHeightField, 0x80000000, 4},
                    Damage{"pixels past the end", kPixelOffsetField, 200, 4},
                    Damage{"pixels inside the file header", kPixelOffsetField, 4, 4},
                    Damage{"more colours than 4 bits hold", kColoursUsedField, 17, 4},
                    Damage{"colour table past the end", kColoursUsedField, 16, 4}),
    [](const testing::TestParamInfo<Damage>& test) {
        std::string name = test.param.what;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST(Bmp, AnIndexBeyondTheColourTableIsRefused) {
    BmpSpec spec = SmallPicture(4);
    // The index 7 fits into four bits, but the table ends at index 4, so only a check against the
    // table itself can catch it.
    spec.values[5] = 7;  // only five colours
    BitmapResource picture;
    EXPECT_FALSE(DecodeBmp(BmpBytes(spec), picture));
}

// An icon's header counts the colour rows and the mask rows together, so the stored height is
// twice the picture's; the decoded height must be the 2 rows of colour.
TEST(Ico, DecodesTheColourRowsAboveTheMask) {
    const BmpSpec spec = SmallPicture(4);
    BitmapResource icon;
    ASSERT_TRUE(DecodeIco(IcoBytes(spec), icon));
    EXPECT_EQ(icon.width, 3);
    EXPECT_EQ(icon.height, 2);
    EXPECT_EQ(icon.bitsPerPixel, 4);
    EXPECT_EQ(icon.pixels, ExpectedColours(spec));
}

TEST(Ico, EveryTruncationIsRefused) { ExpectEveryTruncationRefused(IcoBytes(SmallPicture(4)), DecodeIco); }

TEST(Ico, RefusesWhatIsNotAnIconOfBitmaps) {
    // The image begins at byte 22, after a 6-byte header and one 16-byte directory entry. Each
    // copy below changes one thing.
    const std::vector<std::uint8_t> good = IcoBytes(SmallPicture(4));
    std::vector<std::uint8_t> cursor = good;
    // The type field: 1 marks an icon, 2 a cursor.
    cursor[2] = 2;
    std::vector<std::uint8_t> empty = good;
    // The count of images becomes zero.
    empty[4] = 0;
    std::vector<std::uint8_t> png = good;
    const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The image now starts like a PNG, which icon files may hold but this decoder does not take.
    std::copy(std::begin(signature), std::end(signature), png.begin() + 22);
    std::vector<std::uint8_t> oddHeight = good;
    // The height is at byte 8 of the image's header. An odd 5 cannot be split into equal colour
    // and mask halves.
    oddHeight[22 + 8] = 5;
    std::vector<std::uint8_t> imageInDirectory = good;
    // The entry's image offset, at 6 + 12 = 18, now points back into the directory.
    imageInDirectory[18] = 10;
    for (const auto& bytes : {cursor, empty, png, oddHeight, imageInDirectory}) {
        BitmapResource icon;
        EXPECT_FALSE(DecodeIco(bytes, icon));
    }
}

}  // namespace
