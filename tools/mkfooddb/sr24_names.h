#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fooddb {

// A word of a food's name as the abbreviation rules leave it, with what decides whether it is kept
// when the words are more than the name can hold.
struct NameWord {
    std::string text;
    int part = 0;                // which comma-separated part of the description it comes from
    bool parenthesised = false;  // a remark in parentheses
    bool tradeName = false;      // after the first part, in capitals in a description that is not all capitals
};

// Makes names of at most 25 characters from USDA descriptions: upper case, phrases and words of the
// abbreviation table replaced (an empty replacement drops filler), quotes and other punctuation
// dropped. When the words do not fit, the first word and then the earlier parts are kept first.
class NameRules {
public:
    // The table: CSV with the header "words,short", one upper-case phrase a row.
    explicit NameRules(const std::filesystem::path& abbreviations);

    std::vector<NameWord> Words(const std::string& description) const;

    // The name from words. The first word is kept first, then the words at the positions in
    // favoured, those of lowest weight first (the words that fewest foods of one name share), then
    // the other words, earlier parts first, trade names after the other words of their part and
    // remarks in parentheses last.
    static std::string Compose(const std::vector<NameWord>& words, const std::map<std::size_t, int>& favoured);

private:
    std::map<std::vector<std::string>, std::vector<std::string>> phrases_;
    std::size_t longestPhrase_ = 1;
};

}  // namespace fooddb
