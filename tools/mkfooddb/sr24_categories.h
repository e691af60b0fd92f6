#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fooddb {

// Places a USDA food in one of the 83 categories by its food group (the first two digits of its NDB
// number) and the words of its description. The table is CSV with the header
// "group,words,category": the first row whose group is the food's (or "*") and whose words all
// occur in the description wins. A word ending in '*' matches every word it begins; a word
// starting with '!' must not occur.
class CategoryRules {
public:
    explicit CategoryRules(const std::filesystem::path& table);

    // Refuses, naming the food, a description that no row places.
    int CategoryOf(const std::string& ndb, const std::string& description) const;

private:
    struct Rule {
        std::string group;
        std::vector<std::string> words;
        int category = 0;
    };
    std::vector<Rule> rules_;
    std::filesystem::path table_;
};

// The upper-case words of a description, split at every character but letters, digits and '''.
std::set<std::string> DescriptionWords(const std::string& description);

}  // namespace fooddb
