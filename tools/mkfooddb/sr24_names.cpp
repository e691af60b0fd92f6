/*
 * Shortens long food descriptions to names that fit a record. Words cuts a description into
 * upper-case words, notes where each came from, and swaps phrases by the abbreviation table loaded
 * in the constructor. Compose then ranks these words and keeps those that fit, in the order of the
 * description and not of their rank. It is static and takes the favoured positions, which count in
 * the list that Words returned, from the caller, so the same words can be composed again with
 * other favours.
 */
#include "sr24_names.h"

#include <algorithm>
#include <numeric>

#include "csv_file.h"
#include "entry_rules.h"
#include "input_error.h"

namespace fooddb {

namespace {

std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text + ' ') {
        if (c == ' ') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

// Characters a name keeps; the rest separate words, except quotes (inch marks), which vanish.
bool KeptInName(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '\'' || c == '%' || c == '&' || c == '-' ||
           c == '/' || c == '.';
}

// The name must not be empty, as back() is read; Compose asks only while more than one word is
// left.
bool EndsBadly(const std::string& name) {
    const char last = name.back();
    return last == '.' || last == '/' || last == '-' || (last >= '0' && last <= '9');
}

std::string Joined(const std::vector<const NameWord*>& words) {
    std::string name;
    for (const auto* word : words) name += (name.empty() ? "" : " ") + word->text;
    return name;
}

}  // namespace

NameRules::NameRules(const std::filesystem::path& abbreviations) {
    const auto rows = ReadCsvFile(abbreviations);
    if (rows.empty() || rows.front().fields != std::vector<std::string>{"words", "short"}) {
        Refuse(abbreviations.string(), "does not start with the header \"words,short\"");
    }
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.fields.size() != 2) Refuse(RowPlace(abbreviations, row), "has not 2 fields");
        const auto phrase = SplitWords(row.fields[0]);
        if (phrase.empty()) Refuse(RowPlace(abbreviations, row), "has no words");
        // An empty short column maps the phrase to no words, which is how filler drops out.
        if (!phrases_.emplace(phrase, SplitWords(row.fields[1])).second)
            Refuse(RowPlace(abbreviations, row), "phrase \"" + row.fields[0] + "\" is given twice");
        longestPhrase_ = std::max(longestPhrase_, phrase.size());
    }
}

std::vector<NameWord> NameRules::Words(const std::string& description) const {
    std::vector<NameWord> raw;
    int part = 0;
    bool parenthesised = false;
    std::string word;
    // The descriptions write trade names in capitals, "Cereals ready-to-eat, KELLOGG, KELLOGG'S
    // APPLE JACKS"; in the first part they name the food itself ("BURGER KING, DOUBLE WHOPPER").
    const bool mixedCase =
        std::any_of(description.begin(), description.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    bool capitals = true;
    auto endWord = [&] {
        // A word made only of joining marks, such as a lone "-" or "&", is dropped here.
        if (word.find_first_not_of("/-.&") != std::string::npos) {
            raw.push_back({word, part, parenthesised, mixedCase && capitals && part > 0 && word.size() > 1});
        }
        word.clear();
        capitals = true;
    };
    for (char c : description) {
        if (c >= 'a' && c <= 'z') {
            capitals = false;
            c = static_cast<char>(c - 'a' + 'A');
        }
        if (KeptInName(c)) {
            word += c;
        } else if (c != '"') {
            // The word ends before part or parenthesised changes, so it keeps the state it was
            // read in: "Cheese, blue (raw)" gives CHEESE in part 0, BLUE in part 1 and RAW in part
            // 1 as a remark.
            endWord();
            if (c == ',') ++part;
            if (c == '(') parenthesised = true;
            if (c == ')') parenthesised = false;
        }
    }
    endWord();

    std::vector<NameWord> words;
    for (std::size_t i = 0; i < raw.size();) {
        // The longest phrase wins: lengths are tried downwards from the longest in the table or
        // the number of words left, so a phrase of two words beats an entry for its first word
        // alone.
        std::size_t length = std::min(longestPhrase_, raw.size() - i);
        for (; length > 0; --length) {
            std::vector<std::string> phrase;
            for (std::size_t k = 0; k < length; ++k) phrase.push_back(raw[i + k].text);
            const auto found = phrases_.find(phrase);
            if (found == phrases_.end()) continue;
            for (const auto& text : found->second) {
                // Replacement words take the part and flags of the phrase's first word.
                words.push_back({text, raw[i].part, raw[i].parenthesised, raw[i].tradeName});
            }
            break;
        }
        if (length == 0) {
            words.push_back(raw[i]);
            length = 1;
        }
        i += length;
    }
    // "W/" and the like make one word with the word they join, "W/CHEESE".
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (words[i].text.back() == '/') {
            words[i].text += words[i + 1].text;
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        }
    }
    return words;
}

std::string NameRules::Compose(const std::vector<NameWord>& words, const std::map<std::size_t, int>& favoured) {
    std::vector<std::size_t> order(words.size());
    std::iota(order.begin(), order.end(), 0);
    constexpr int kFavouredWeights = 1000;
    auto rank = [&](std::size_t i) {
        if (i == 0) return 0;
        if (const auto found = favoured.find(i); found != favoured.end()) return 1 + found->second;
        // Ordinary words rank from 1000 up, to come after favoured ones with their small counts: a
        // trade name in part 2 gets 1052, a remark in part 1 gets 1101.
        return kFavouredWeights + words[i].part + (words[i].tradeName ? 50 : 0) + (words[i].parenthesised ? 100 : 0);
    };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return rank(a) < rank(b); });
    std::vector<bool> kept(words.size(), false);
    auto keptWords = [&] {
        std::vector<const NameWord*> list;
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (kept[i]) list.push_back(&words[i]);
        }
        return list;
    };
    std::set<std::string> keptTexts;
    for (auto i : order) {
        // A word said twice is kept once: "SALAD DRSNG RUSSIAN", not "... RUSSIAN DRSNG".
        if (keptTexts.contains(words[i].text)) continue;
        kept[i] = true;
        // The name is measured whole, blanks included, and a word that makes it too long is passed
        // over, so a shorter word of lower rank may still get in.
        if (Joined(keptWords()).size() > kMaxShippedName) {
            kept[i] = false;
        } else {
            keptTexts.insert(words[i].text);
        }
    }
    // Trailing words go until the ending will do; the last one left stays whatever it ends in.
    auto list = keptWords();
    while (list.size() > 1 && EndsBadly(Joined(list))) list.pop_back();
    return Joined(list);
}

}  // namespace fooddb
