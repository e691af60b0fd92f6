// Food files read a line at a time from their bytes or from an open stream: both give the same
// pieces, never longer than a record, and a NUL ends what a piece holds.
#include "nutrition/food_line_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {
using namespace std::string_literals;
using namespace std::string_view_literals;
using Pieces = std::vector<std::string>;

Pieces FromBytes(const std::string& bytes) {
    Pieces pieces;
    FoodLineReader lines(bytes);
    // The loop tests whether there is a piece, not whether it holds text, so an empty piece does
    // not end it. Each view is copied into a string before the next call to next().
    for (std::optional<std::string_view> line = lines.next(); line; line = lines.next()) pieces.emplace_back(*line);
    return pieces;
}

Pieces FromStream(const std::string& bytes) {
    Pieces pieces;
    std::FILE* file = std::tmpfile();
    // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded here
    // and the next line leaves early.
    EXPECT_NE(file, nullptr);
    if (file == nullptr) return pieces;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    // Writing left the position at the end, and a stream opened for update needs a repositioning
    // call between writing and reading.
    std::rewind(file);
    FoodLineReader lines(file);
    for (std::optional<std::string_view> line = lines.next(); line; line = lines.next()) pieces.emplace_back(*line);
    std::fclose(file);
    return pieces;
}

struct PieceCase {
    const char* what;
    std::string bytes;
    Pieces pieces;
};

void PrintTo(const PieceCase& c, std::ostream* out) { *out << c.what; }

// One short of a full piece: a line feed makes it exactly 298, while in "bc\n" the b fills the
// piece and "c\n" becomes the next one.
const std::string k297 = std::string(297, 'a');

class FoodLinePieces : public testing::TestWithParam<PieceCase> {};

TEST_P(FoodLinePieces, BytesAndStreamGiveTheSamePieces) {
    EXPECT_EQ(FromBytes(GetParam().bytes), GetParam().pieces);
    EXPECT_EQ(FromStream(GetParam().bytes), GetParam().pieces);
}

// The 601 characters of the long line split into 298, 298 and 5. Inputs with a NUL need the s
// suffix, because a string built from a plain literal would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Lines, FoodLinePieces,
    testing::Values(PieceCase{"LinesWithTheirEnds", "APPLE,1\r\nPEAR,2\nPLUM", {"APPLE,1\r\n", "PEAR,2\n", "PLUM"}},
                    PieceCase{"ALineOfExactly298WithItsLineFeed", k297 + "\n" + "next\n", {k297 + "\n", "next\n"}},
                    PieceCase{"A299thCharacterStartsThePieceAfter", k297 + "bc\n", {k297 + "b", "c\n"}},
                    PieceCase{"ALongLineComesInWholePieces",
                              std::string(600, 'x') + "\n",
                              {std::string(298, 'x'), std::string(298, 'x'), "xxxx\n"}},
                    PieceCase{"ANulEndsThePieceButNotTheLine", "OAT\0 BAR,1\nPEAR,2\n"s, {"OAT", "PEAR,2\n"}},
                    PieceCase{"ANulFirst", "\0APPLE\nPEAR\n"s, {"", "PEAR\n"}}, PieceCase{"Nothing", "", {}}),
    [](const testing::TestParamInfo<PieceCase>& test) { return std::string(test.param.what); });

TEST(FoodLineReader, TheUncutPieceKeepsWhatFollowsANulAndThePositionFollowsIt) {
    const std::string bytes = "OAT\0 BAR,1\nPEAR\n"s;
    FoodLineReader lines(bytes);
    EXPECT_EQ(lines.nextUncut(), std::optional<std::string_view>("OAT\0 BAR,1\n"sv));
    // OAT, the NUL, " BAR,1" and the line feed are 11 bytes, so next() goes on at the P of PEAR.
    EXPECT_EQ(lines.position(), 11u);
    EXPECT_EQ(lines.next(), std::optional<std::string_view>("PEAR\n"));
    EXPECT_EQ(lines.next(), std::nullopt);
}

TEST(FoodLineReader, TheNextLineIsFoundAfterTheLineFeed) {
    EXPECT_EQ(SkipToNextLine("ab\ncd\n", 0), std::optional<std::size_t>(3));
    // The result counts from the given start: "cd\n" takes three characters, just as "ab\n" does
    // above. A position in the whole text would be 6.
    EXPECT_EQ(SkipToNextLine("ab\ncd\n", 3), std::optional<std::size_t>(3));
    EXPECT_EQ(SkipToNextLine("ab\ncd", 3), std::nullopt);
    EXPECT_EQ(SkipToNextLine("ab\n", 3), std::nullopt);
}
}  // namespace
