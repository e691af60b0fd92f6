#pragma once

#include <array>
#include <string>

namespace fooddb {

// Value 0 is the serving weight in grams, values 1 to 36 the nutrients per 100 grams.
inline constexpr int kValueCount = 37;

// One food before it becomes a record line; values are kept as the text to store ("?" when unknown).
struct FoodEntry {
    std::string name;
    std::string tag;  // four letters; the fourth is 'A' for a professional-only record
    std::string serving;
    std::array<std::string, kValueCount> values;
    int category = 0;
    bool listed = true;     // in its category's run; a food left out of the run is found by name only
    int listRank = 0;       // which foods a full category lists first: the lowest ranks
    std::string reference;  // the source's own reference to the food, such as "USDA SR28 14003"
    std::string origin;     // where the food came from, for messages: "file line N"
};

// The base tag of a source with its fourth letter replaced by 'A' for professional-only records.
std::string SourceTag(const std::string& baseTag, bool professional);

}  // namespace fooddb
