/*
 * Sorts a food into a category by an ordered table of rules. The constructor checks the table row
 * by row and keeps the rules in file order; CategoryOf breaks the description into a set of
 * upper-case words and returns the category of the first rule whose group and words fit. Rule
 * words are kept as written, so one in lower case finds no word in a description.
 */
#include "sr24_categories.h"

#include <algorithm>

#include "csv_file.h"
#include "entry_rules.h"
#include "input_error.h"

namespace fooddb {

namespace {

bool Matches(const std::string& pattern, const std::set<std::string>& words) {
    if (pattern.front() == '!') return !Matches(pattern.substr(1), words);
    if (pattern.back() != '*') return words.contains(pattern);
    const auto stem = pattern.substr(0, pattern.size() - 1);
    // The set is sorted, so if a word begins with the stem, the first one not below it does:
    // CHEES* lands on CHEESE.
    const auto from = words.lower_bound(stem);
    return from != words.end() && from->starts_with(stem);
}

}  // namespace

std::set<std::string> DescriptionWords(const std::string& description) {
    std::set<std::string> words;
    std::string word;
    // The added blank ends the last word, which would otherwise not be stored.
    for (char c : description + ' ') {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '\'') {
            word += c;
        } else if (!word.empty()) {
            words.insert(word);
            word.clear();
        }
    }
    return words;
}

CategoryRules::CategoryRules(const std::filesystem::path& table) : table_(table) {
    const auto rows = ReadCsvFile(table);
    if (rows.empty() || rows.front().fields != std::vector<std::string>{"group", "words", "category"}) {
        Refuse(table.string(), "does not start with the header \"group,words,category\"");
    }
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        const auto where = RowPlace(table, row);
        if (row.fields.size() != 3) Refuse(where, "has not 3 fields");
        Rule rule;
        rule.group = row.fields[0];
        if (rule.group != "*" && (rule.group.size() != 2 || !std::isdigit(static_cast<unsigned char>(rule.group[0])) ||
                                  !std::isdigit(static_cast<unsigned char>(rule.group[1])))) {
            Refuse(where, "group \"" + rule.group + "\" is not two digits or *");
        }
        std::string word;
        // An empty words column leaves the rule without words, and such a rule fits every food of
        // its group.
        for (char c : row.fields[1] + ' ') {
            if (c != ' ') {
                word += c;
            } else if (!word.empty()) {
                if (word == "!" || word == "*" || word == "!*") Refuse(where, "word \"" + word + "\" matches nothing");
                rule.words.push_back(word);
                word.clear();
            }
        }
        rule.category = CategoryFromName(row.fields[2], where);
        rules_.push_back(std::move(rule));
    }
}

int CategoryRules::CategoryOf(const std::string& ndb, const std::string& description) const {
    const auto words = DescriptionWords(description);
    const auto group = ndb.substr(0, 2);
    // Row order decides: a general row placed above a narrower one of the same group hides it.
    for (const auto& rule : rules_) {
        if (rule.group != "*" && rule.group != group) continue;
        if (std::all_of(rule.words.begin(), rule.words.end(), [&](const auto& w) { return Matches(w, words); })) {
            return rule.category;
        }
    }
    Refuse(table_.string(), "no row places food " + ndb + " \"" + description + "\"");
}

}  // namespace fooddb
