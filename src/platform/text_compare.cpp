/*
 * Compares text byte by byte, folding case through the C library's tolower. The equality and
 * prefix tests fold as they go, while sorting reads a table of ranks that is built on first use
 * and then kept.
 */
#include "platform/text_compare.h"

#include <array>
#include <cctype>

namespace {
// The inner cast matters: tolower is undefined for negative values other than EOF, which a signed
// char can hold.
unsigned char Lower(char c) { return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c))); }

// Sorting is on the hot path of filling lists: ranks come from a table.
const std::array<int, 256>& SortRanks() {
    static const std::array<int, 256> ranks = [] {
        std::array<int, 256> table{};
        for (int u = 0; u < 256; ++u) {
            // Each class has its own band, so the class decides before the character does: '_'
            // ranks 0x5F, '7' 0x137, 'A' and 'a' both 0x261, and byte 0x80 comes after the letters
            // at 0x380.
            if (u >= 0x80)
                table[u] = 0x300 + u;
            else if (std::isalpha(u))
                table[u] = 0x200 + std::tolower(u);
            else if (std::isdigit(u))
                table[u] = 0x100 + u;
            else
                table[u] = u;
        }
        return table;
    }();
    return ranks;
}
}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::string LowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(Lower(c));
    return out;
}

int CompareForSorting(std::string_view a, std::string_view b) {
    const std::array<int, 256>& rank = SortRanks();
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        int difference = rank[static_cast<unsigned char>(a[i])] - rank[static_cast<unsigned char>(b[i])];
        if (difference != 0) return difference;
    }
    // With equal ranks throughout the shared length, the shorter text sorts first: "ab" against
    // "abc" gives -1.
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}
