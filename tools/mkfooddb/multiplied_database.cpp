/*
 * Reads a written food database back into entries and multiplies them into a larger set.
 * ReadFoodDatabase goes from the category index to each run in the table and from there to the
 * record lines, because a record does not carry its category. The stored food numbers are dropped,
 * as BuildFoodDatabase numbers the foods anew. MultipliedFoods then adds renamed copies, and these
 * are not put through CheckShippedEntry, which would refuse their trailing digits.
 */
#include "multiplied_database.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "food_database.h"
#include "input_error.h"
#include "nutrition/category_names.h"

namespace fooddb {

namespace {

constexpr std::size_t kNameMax = 40;
constexpr std::size_t kFieldsBeforeValues = 4;  // number, tag, name, serving

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw InputError(path.string() + ": cannot be read");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Yields one field more than there are commas, keeping empty ones: "A,,B" gives "A", "" and "B",
// and an empty line gives one empty field.
std::vector<std::string> CommaFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', start)) {
        fields.emplace_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    fields.emplace_back(line.substr(start));
    return fields;
}

FoodEntry EntryOfLine(std::string_view line, int category, const std::string& origin) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    std::vector<std::string> fields = CommaFields(line);
    // The exact count, 4 + 37 = 41, is what makes every index into fields below valid.
    if (fields.size() != kFieldsBeforeValues + kValueCount) Refuse(origin, "is not a record of 41 fields");
    FoodEntry entry;
    entry.tag = fields[1];
    entry.name = fields[2];
    entry.serving = fields[3];
    for (int i = 0; i < kValueCount; ++i) entry.values[i] = fields[kFieldsBeforeValues + i];
    entry.category = category;
    entry.origin = origin;
    return entry;
}

}  // namespace

std::vector<FoodEntry> ReadFoodDatabase(const std::filesystem::path& directory) {
    const std::string foods = ReadWhole(directory / kFoodFileName);
    const std::vector<std::int32_t> index = LittleEndianNumbers(ReadWhole(directory / kCategoryIndexFileName));
    const std::vector<std::int32_t> table = LittleEndianNumbers(ReadWhole(directory / kCategoryTableFileName));
    std::vector<FoodEntry> entries;
    // An index shorter than 83 entries leaves out the categories it does not reach.
    for (int category = 0; category < kIndexedCategoryCount && category < static_cast<int>(index.size()); ++category) {
        // Index entries are byte offsets, so 28 means table entry 7. The run ends at -1 or,
        // lacking that, at the end of the table.
        for (std::size_t i = static_cast<std::size_t>(index[category]) / 4; i < table.size() && table[i] != -1; ++i) {
            // A negative offset other than -1 becomes a huge unsigned number here and is refused
            // by the check below.
            const auto offset = static_cast<std::size_t>(table[i]);
            const std::string origin = (directory / kFoodFileName).string() + " offset " + std::to_string(offset);
            if (offset >= foods.size()) Refuse(origin, "lies past the end of the file");
            // The piece stops before the LF, and EntryOfLine strips the CR. If no LF follows, the
            // length is still large enough for substr to take the rest of the file.
            entries.push_back(EntryOfLine(std::string_view(foods).substr(offset, foods.find('\n', offset) - offset),
                                          category, origin));
        }
    }
    return entries;
}

// Needs times to be 1 or more, which ParseOptions enforces for --multiply.
std::vector<FoodEntry> MultipliedFoods(const std::vector<FoodEntry>& foods, int times) {
    std::vector<FoodEntry> copies;
    copies.reserve(foods.size() * static_cast<std::size_t>(times));
    for (const FoodEntry& food : foods) {
        copies.push_back(food);
        for (int copy = 1; copy < times; ++copy) {
            char suffix[16];
            std::snprintf(suffix, sizeof suffix, " %02d", copy);
            FoodEntry entry = food;
            // Cuts the name so that it fits 40 characters with the suffix. " 01" leaves 37, so the
            // fixture's 40-character name loses "MIN" and ends in "CUPS  01"; " 100" leaves 36.
            // Two long names that agree up to the cut get equal copies, which BuildFoodDatabase
            // refuses as duplicates.
            entry.name = food.name.substr(0, kNameMax - std::string_view(suffix).size()) + suffix;
            entry.origin = food.origin + " copy " + std::to_string(copy);
            copies.push_back(std::move(entry));
        }
    }
    return copies;
}

}  // namespace fooddb
