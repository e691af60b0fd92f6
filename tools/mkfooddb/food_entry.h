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
    std::string origin;  // where the food came from, for messages: "file line N"
};

// The base tag of a source with its fourth letter replaced by 'A' for professional-only records.
std::string SourceTag(const std::string& baseTag, bool professional);

}  // namespace fooddb
