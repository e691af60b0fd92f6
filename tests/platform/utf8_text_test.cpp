// Counting and cutting UTF-8 text by characters, including bytes that are not valid UTF-8.
#include "platform/utf8_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The characters are spelled as byte escapes, so their values do not depend on how the source file
// is encoded.
const std::string kE = "\xC3\xAB";              // e-diaeresis, 2 bytes
const std::string kEuro = "\xE2\x82\xAC";       // 3 bytes
const std::string kApple = "\xF0\x9F\x8D\x8E";  // 4 bytes
const std::string kLatin1E = "\xEB";            // e-diaeresis in a single-byte code page
const std::string kStray = "\x80";              // a continuation byte with no lead

// One limit serves both cuts. In the Emoji row the text has 3 characters in 6 bytes and the limit
// is 4: four characters take in everything, but four bytes hold only "a", because the apple would
// end at byte 5.
struct CutCase {
    const char* what;
    std::string text;
    std::size_t characters;
    std::size_t limit;  // for both cuts: characters, then bytes
    std::string firstCharacters;
    std::string fitIntoBytes;
};

// A failing case is shown by its name; its texts may hold bytes that cannot be printed as UTF-8.
void PrintTo(const CutCase& c, std::ostream* out) { *out << c.what; }

class Utf8Cut : public testing::TestWithParam<CutCase> {};

TEST_P(Utf8Cut, CountsAndCutsAtCharacterBoundaries) {
    const CutCase& c = GetParam();
    EXPECT_EQ(CharacterCount(c.text), c.characters);
    EXPECT_EQ(std::string(FirstCharacters(c.text, c.limit)), c.firstCharacters);
    EXPECT_EQ(std::string(FitIntoBytes(c.text, c.limit)), c.fitIntoBytes);
}

// A byte that belongs to no whole character counts as one character. "ab" with the first two bytes
// of the apple is therefore 4 characters, and a limit of 3 keeps "ab" and the lone F0. In
// ThreeBytes the euro sign does not fit into 2 bytes, so nothing is kept, not even the "1" behind
// it. Literals such as "\xC3" "a" are split because a hex escape would take the following letter
// as another digit. The names become parts of test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Cut,
    testing::Values(CutCase{"Ascii", "abcdef", 6, 3, "abc", "abc"}, CutCase{"Empty", "", 0, 3, "", ""},
                    CutCase{"TwoByteLetters", kE + kE + kE, 3, 3, kE + kE + kE, kE},
                    CutCase{"Emoji", "a" + kApple + "b", 3, 4, "a" + kApple + "b", "a"},
                    CutCase{"ThreeBytes", kEuro + "1", 2, 2, kEuro + "1", ""},
                    CutCase{"SingleByteCodePage", kLatin1E + kLatin1E + "z", 3, 2, kLatin1E + kLatin1E,
                            kLatin1E + kLatin1E},
                    CutCase{"StrayContinuation", kStray + kStray + "a", 3, 1, kStray, kStray},
                    // C0 and C1 would only start overlong forms of ASCII: each byte stands alone.
                    CutCase{"OverlongLeadsC0AndC1", "\xC0\x80\xC1\xBF", 4, 3, "\xC0\x80\xC1", "\xC0\x80\xC1"},
                    CutCase{"SequenceCutShortAtTheEnd", "ab" + kApple.substr(0, 2), 4, 3, "ab\xF0", "ab\xF0"},
                    CutCase{"LeadWithoutItsContinuation",
                            "\xC3"
                            "a" +
                                kE,
                            3, 2,
                            "\xC3"
                            "a",
                            "\xC3"
                            "a"}),
    [](const testing::TestParamInfo<CutCase>& test) { return std::string(test.param.what); });

TEST(Utf8Text, ControlCharactersAreFoundButLettersBeyondAsciiAreNot) {
    // The text with the zero byte needs its length, 5, given: built from the pointer alone, the
    // string would end at "nul".
    const std::vector<std::string> controlled = {"a\tb",     "line\r", "line\n", std::string("nul\0x", 5),
                                                 "bell\x07", "del\x7F"};
    for (const std::string& text : controlled) {
        EXPECT_TRUE(HasControlCharacter(text)) << text;
    }
    // The lone byte EB is not valid UTF-8, yet it is no control character either; the two checks
    // are separate.
    const std::vector<std::string> plain = {"Ann Lee", kE + kApple + kEuro, kLatin1E, ""};
    for (const std::string& text : plain) {
        EXPECT_FALSE(HasControlCharacter(text)) << text;
    }
}
TEST(Utf8Text, TheCleanStartEndsAtTheFirstControlOrBrokenCharacter) {
    // The clean start is a prefix, not a filtered copy: "\tx" gives nothing although x itself is
    // fine. In the row with C0 AF the two bytes of the first letter are kept and the cut falls
    // before C0, which can start no character.
    const struct {
        std::string text;
        std::string clean;
    } cases[] = {{"1.5", "1.5"},
                 {"1\x1b"
                  "2",
                  "1"},
                 {"ab\xC3", "ab"},
                 {kE + "\xC0\xAF", kE},
                 {"3\x7f", "3"},
                 {"\tx", ""},
                 {kE + kEuro, kE + kEuro},
                 {"", ""}};
    for (const auto& test : cases) EXPECT_EQ(CleanStart(test.text), test.clean) << test.text;
}

TEST(Utf8Text, BrokenCharactersAreFoundButWholeOnesAreNot) {
    // The last two rows are the euro sign and the apple, each without its final byte. A sequence
    // that merely ends too early is as broken as a stray byte.
    const std::vector<std::string> broken = {"ab\xC3",
                                             kLatin1E,
                                             "\x80"
                                             "b",
                                             "\xC0\xAF",
                                             "\xE2\x82",
                                             "\xF0\x9F\x8D"};
    for (const std::string& text : broken) {
        EXPECT_TRUE(HasBrokenCharacter(text)) << text;
    }
    const std::vector<std::string> whole = {"Ann Lee", kE + kApple + kEuro, ""};
    for (const std::string& text : whole) {
        EXPECT_FALSE(HasBrokenCharacter(text)) << text;
    }
}
}  // namespace
