/*
 * Steps through UTF-8 text by lead and continuation bytes, without decoding code points.
 * CharacterLength sets the step for counting, cutting and checking; it answers at least 1, so
 * those loops end even on broken bytes. The cutting functions return views into the caller's
 * memory, valid only as long as that text is.
 */
#include "platform/utf8_text.h"

namespace {
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length the lead byte announces: 1 for ASCII and for bytes that cannot lead.
std::size_t AnnouncedLength(unsigned char lead) {
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, and leads above 0xF4 would pass
    // U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 1;
}

// The bytes of the character starting at `at`: its announced length when all its continuation
// bytes are there, else 1.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const std::size_t length = AnnouncedLength(static_cast<unsigned char>(text[at]));
    // Callers keep `at` below the size, so the subtraction cannot wrap; this test also keeps the
    // loop below inside the text.
    if (length > text.size() - at) return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) return 1;
    }
    return length;
}
}  // namespace

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += CharacterLength(text, at)) ++count;
    return count;
}

std::string_view FirstCharacters(std::string_view text, std::size_t characters) {
    std::size_t at = 0;
    for (std::size_t count = 0; count < characters && at < text.size(); ++count) at += CharacterLength(text, at);
    return text.substr(0, at);
}

std::string_view FitIntoBytes(std::string_view text, std::size_t bytes) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = CharacterLength(text, at);
        // With "aé" (3 bytes) and a limit of 2, "a" fits but 1 + 2 > 2, so only "a" is returned.
        if (at + length > bytes) break;
        at += length;
    }
    return text.substr(0, at);
}

std::string_view CleanStart(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = CharacterLength(text, at);
        const auto byte = static_cast<unsigned char>(text[at]);
        // Length 1 means ASCII or a broken byte, so 0x7F and above here is DEL or broken; whole
        // longer characters pass.
        if (length == 1 && (byte < 0x20 || byte >= 0x7F)) break;
        at += length;
    }
    return text.substr(0, at);
}

bool HasControlCharacter(std::string_view text) {
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and count as below 0x20
        // without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return true;
    }
    return false;
}

bool HasBrokenCharacter(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharacterLength(text, at);
        if (length == 1 && static_cast<unsigned char>(text[at]) >= 0x80) return true;
        at += length;
    }
    return false;
}
