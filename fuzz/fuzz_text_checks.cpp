// The fuzzed bytes are a text as typed or stored: counted and cut by characters, searched for
// control characters, upper-cased and sanitised as names are before they are stored.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_helpers.h"
#include "fuzz_check.h"
#include "nutrition/food_record.h"
#include "platform/utf8_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t characters = CharacterCount(text);
    Require(characters <= text.size() && (text.empty() || characters > 0), "every byte is in one character");
    // The limits cover nothing, one, a short field and, through size / 2 and size, cuts that move
    // with the input.
    for (std::size_t limit : {std::size_t{0}, std::size_t{1}, std::size_t{19}, size / 2, size}) {
        const std::string_view first = FirstCharacters(text, limit);
        Require(text.starts_with(first), "the first characters start the text");
        Require(CharacterCount(first) == std::min(limit, characters), "as many characters as asked, or all");
        const std::string_view fitted = FitIntoBytes(text, limit);
        Require(fitted.size() <= limit && text.starts_with(fitted), "a fitted start is within its bytes");
        // Each non-empty piece counts at least one character, so a two-byte character cut in half
        // would count 1 + 1 instead of 1.
        Require(CharacterCount(fitted) + CharacterCount(text.substr(fitted.size())) == characters,
                "a cut never falls inside a character");
        // A UTF-8 character has at most 4 bytes, so one that does not fit leaves at most 3 unused:
        // with limit 19, a longer text must yield 16 bytes or more.
        Require(fitted.size() == text.size() || fitted.size() + 4 > limit, "a fitted start takes what fits");
    }
    bool control = false;
    // Unsigned, so that bytes from 0x80 up do not turn negative and pass for control characters.
    for (unsigned char c : text) control = control || c < 0x20 || c == 0x7F;
    Require(HasControlCharacter(text) == control, "control characters are found, and only they");

    const std::string upper = UpperCase(text);
    Require(upper.size() == text.size(), "upper case keeps the length");
    std::vector<char> field(text.begin(), text.end());
    field.push_back('\0');
    SanitiseField(field);
    // This view ends at the first NUL, so the length is compared with the text up to there: "ab",
    // NUL, "c" must give 2.
    const std::string_view sanitised(field.data());
    Require(sanitised.find_first_of(",[]") == std::string_view::npos, "a sanitised name splits no line");
    Require(sanitised.size() == std::string_view(text.data(), std::min(text.find('\0'), text.size())).size(),
            "sanitising replaces, never cuts");
    return 0;
}
