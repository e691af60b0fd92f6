/*
 * Reads a written food database back into entries and swells a list of entries with renamed
 * copies. ReadFoodDatabase first turns the category index and table into a map from byte offset in
 * the food file to category, then cuts the food file into lines and looks up the offset where each
 * one starts. MultipliedFoods needs no files: it draws the codes for the names from one serial
 * that runs on across the foods, so no code comes twice in a call.
 */
#include "multiplied_database.h"

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

#include "food_database.h"
#include "input_error.h"
#include "nutrition/category_names.h"

namespace fooddb {

namespace {

// A copy's name is at most 25 characters: the name's first 20, a blank and a code of 4 letters.
constexpr std::size_t kCopyStemMax = 20;
constexpr int kCopyCodeLetters = 4;

// Letters, not digits, so that the name never ends like a value column.
std::string CopyCode(int serial) {
    // The serial is written in base 26 with A as zero, filled from the last letter back: 27 leaves
    // 1 and carries 1, which gives AABB.
    std::string code(kCopyCodeLetters, 'A');
    for (int i = kCopyCodeLetters - 1; i >= 0; --i, serial /= 26) code[i] = static_cast<char>('A' + serial % 26);
    // Four letters count up to 456975; a larger serial would otherwise wrap round to a code
    // already used.
    if (serial > 0) throw InputError("too many copies for a code of 4 letters");
    return code;
}
constexpr std::size_t kFieldsBeforeValues = 4;  // number, tag, name, serving

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw InputError(path.string() + ": cannot be read");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> CommaFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', start)) {
        fields.emplace_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    // The rest after the last comma is a field even when empty, so an empty line has one field and
    // a trailing comma adds one.
    fields.emplace_back(line.substr(start));
    return fields;
}

FoodEntry EntryOfLine(std::string_view line, int category, const std::string& origin) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    std::vector<std::string> fields = CommaFields(line);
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
    std::map<std::size_t, int> categoryAt;
    for (int category = 0; category < kIndexedCategoryCount && category < static_cast<int>(index.size()); ++category) {
        // The index holds byte offsets and the table 4-byte numbers, so an entry of 12 starts its
        // run at number 3; the run ends at -1 or with the table.
        for (std::size_t i = static_cast<std::size_t>(index[category]) / 4; i < table.size() && table[i] != -1; ++i) {
            const auto offset = static_cast<std::size_t>(table[i]);
            // A negative number other than -1 becomes a huge offset in the cast and is refused
            // here too.
            if (offset >= foods.size()) {
                Refuse((directory / kCategoryTableFileName).string() + " offset " + std::to_string(offset),
                       "lies past the end of the food file");
            }
            categoryAt[offset] = category;
        }
    }
    std::vector<FoodEntry> entries;
    for (std::size_t start = 0; start < foods.size();) {
        auto end = foods.find('\n', start);
        if (end == std::string::npos) end = foods.size();
        const std::string origin = (directory / kFoodFileName).string() + " offset " + std::to_string(start);
        const auto category = categoryAt.find(start);
        FoodEntry entry = EntryOfLine(std::string_view(foods).substr(start, end - start),
                                      category == categoryAt.end() ? 0 : category->second, origin);
        // Category 0 is also a real category, so only this flag tells a food that no run lists
        // from one in the first category.
        entry.listed = category != categoryAt.end();
        entries.push_back(std::move(entry));
        // A last line without a newline has end at the file size, so start passes it and the loop
        // stops.
        start = end + 1;
    }
    return entries;
}

std::vector<FoodEntry> MultipliedFoods(const std::vector<FoodEntry>& foods, int times) {
    std::vector<FoodEntry> copies;
    copies.reserve(foods.size() * static_cast<std::size_t>(times));
    int serial = 0;
    for (const FoodEntry& food : foods) {
        copies.push_back(food);
        for (int copy = 1; copy < times; ++copy) {
            FoodEntry entry = food;
            std::string stem = food.name.substr(0, kCopyStemMax);
            while (!stem.empty() && stem.back() == ' ') stem.pop_back();
            entry.name = stem + ' ' + CopyCode(serial++);
            entry.origin = food.origin + " copy " + std::to_string(copy);
            copies.push_back(std::move(entry));
        }
    }
    return copies;
}

}  // namespace fooddb
