#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "food_entry.h"

namespace fooddb {

inline constexpr const char* kSr24Tag = "SREF";

// The rule files kept beside the other food sources.
struct Sr24Rules {
    std::filesystem::path abbreviations;  // words,short
    std::filesystem::path names;          // ndb,name: reviewed names where the rules collide
    std::filesystem::path categories;     // group,words,category
};

// What the reading left out, by rule, with the NDB numbers of each.
using LeftOut = std::map<std::string, std::vector<std::string>>;

// Reads the USDA Standard Reference foods of groups 01 to 36 from the unpacked archive, each with
// its name, serving, category and values. Foods whose NDB number is in `replaced` (a newer release
// of the same food is shipped) are left out, and so are foods whose name would repeat another:
// a name in `taken`, or one that the rules give two foods. leftOut receives why each was left out,
// sharing the number of foods whose name by the rules was not theirs alone. A reviewed name that
// is another food's is refused.
std::vector<FoodEntry> ReadSr24Foods(const std::filesystem::path& directory, const Sr24Rules& rules,
                                     const std::set<std::string>& replaced, const std::set<std::string>& taken,
                                     LeftOut& leftOut, int& sharing);

}  // namespace fooddb
