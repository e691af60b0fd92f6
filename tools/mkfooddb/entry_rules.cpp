/*
 * Decides whether a food read from a source table may enter the shipped database, and turns
 * category names into numbers. CheckShippedEntry runs its checks in a fixed order and the first
 * failure throws through Refuse, so a message reports one problem of one food. Later checks lean
 * on earlier ones: the last character of the name is read only once the name is known not to be
 * empty, and the serving weight is converted only once its text is known to be a number or "?".
 */
#include "entry_rules.h"

#include "input_error.h"
#include "nutrition/category_names.h"

namespace fooddb {

namespace {

// The number of an indexed category (0 to 82) of that exact name, or -1.
int IndexedCategoryNumber(std::string_view name) {
    // The search stops at the last indexed category, so a name such as "RECIPES" gives -1 like any
    // unknown one.
    for (int k = 0; k < kIndexedCategoryCount; ++k) {
        if (CategoryNames[k] == name) return k;
    }
    return -1;
}

// A name cut before its last "[" or losing a trailing value column must come back unchanged.
bool EndsLikeValueColumn(char c) { return c == '.' || c == '/' || (c >= '0' && c <= '9'); }

// Returns what is wrong with a name or serving text, or nothing.
std::string TextProblem(std::string_view text, std::size_t limit) {
    // Must come first, since front() and back() below need at least one character.
    if (text.empty()) return "is empty";
    if (text.size() > limit) return "has more than " + std::to_string(limit) + " characters";
    if (text.front() == ' ' || text.back() == ' ') return "begins or ends with a blank";
    for (char c : text) {
        // Works whether char is signed or not: byte 0xC3 is either -61, below ' ', or 195, above
        // '~'.
        if (c < ' ' || c > '~') return "holds a character that is not printable ASCII";
        if (c >= 'a' && c <= 'z') return "is not in upper case";
        if (c == ',' || c == '[' || c == ']') return std::string("holds '") + c + "'";
    }
    return {};
}

}  // namespace

bool IsValueText(std::string_view text) {
    if (text == "?") return true;
    // At least one digit is required, which refuses "" and ".", while "5." and ".5" both pass.
    // Signs and exponents end in the refusing branch, as does a second point.
    bool digit = false;
    bool point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

void CheckShippedEntry(const FoodEntry& entry) {
    if (auto problem = TextProblem(entry.name, kMaxShippedName); !problem.empty()) {
        Refuse(entry.origin, "name \"" + entry.name + "\" " + problem);
    }
    if (EndsLikeValueColumn(entry.name.back())) {
        Refuse(entry.origin, "name \"" + entry.name + "\" ends with a digit, '.' or '/'");
    }
    if (auto problem = TextProblem(entry.serving, kMaxServing); !problem.empty()) {
        Refuse(entry.origin, "serving \"" + entry.serving + "\" " + problem);
    }
    for (int j = 0; j < kValueCount; ++j) {
        if (!IsValueText(entry.values[j])) {
            Refuse(entry.origin,
                   "value " + std::to_string(j) + " \"" + entry.values[j] + "\" is not a number or \"?\"");
        }
    }
    // "?" has to be ruled out first, because std::stod throws on text without a number. A weight
    // of "0" passes IsValueText and is stopped here.
    if (entry.values[0] == "?" || std::stod(entry.values[0]) <= 0) {
        Refuse(entry.origin, "serving weight \"" + entry.values[0] + "\" is not a positive number of grams");
    }
    if (entry.tag.size() != 4) Refuse(entry.origin, "source tag \"" + entry.tag + "\" is not 4 letters");
    for (char c : entry.tag) {
        if (c < 'A' || c > 'Z') Refuse(entry.origin, "source tag \"" + entry.tag + "\" is not 4 letters");
    }
    // Compares two yes/no answers, so a mismatch either way is refused: IFCA in ordinary category
    // 25, or IFCT in professional category 38. A base tag that itself ends in 'A' therefore fails
    // in every ordinary category. The length check above makes tag[3] valid.
    if ((entry.tag[3] == 'A') != IsProfessionalCategory(entry.category)) {
        Refuse(entry.origin, "a professional-only food belongs to a category ending in \")\", and only such a food");
    }
}

int CategoryFromName(const std::string& name, const std::string& where) {
    const int category = IndexedCategoryNumber(name);
    if (category < 0) Refuse(where, "unknown category \"" + name + "\"");
    return category;
}

}  // namespace fooddb
