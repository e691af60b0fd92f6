/*
 * Turns food entries into the three database files. Entries are checked, sorted by name and
 * numbered, and their record lines are joined into one text; the byte offsets of listed foods are
 * gathered per category and laid out as runs, each ended by a marker. ListAtMost only changes the
 * listed flags, so it has to run before the build that reads them. The combined build checks the
 * result in memory and writes it last, so a refused database leaves the files on disk as they
 * were.
 */
#include "food_database.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <tuple>

#include "database_check.h"
#include "input_error.h"
#include "nutrition/category_names.h"

namespace fooddb {

namespace {

// Food numbers run from 00001 up, passing over 00700 and stopping before 99999, which mark recipe
// and additional foods.
constexpr int kFirstFoodNumber = 1;
constexpr int kRecipeFoodNumber = 700;
constexpr int kLastFoodNumber = 99998;
constexpr std::int32_t kRunEnd = -1;

// A comma or line end inside a field would shift the fields after it. An empty serving is allowed,
// since its commas still hold its place, and the tag length keeps the name in its fixed column.
// The category matters only for a listed food.
void CheckStorable(const FoodEntry& entry) {
    auto refuseField = [&](const std::string& field, const std::string& text) {
        if (text.empty() && field != "serving") Refuse(entry.origin, field + " is empty");
        if (text.find_first_of(",\r\n") != std::string::npos)
            Refuse(entry.origin, field + " holds a comma or line end");
    };
    refuseField("name", entry.name);
    refuseField("serving", entry.serving);
    for (const auto& value : entry.values) refuseField("value", value);
    if (entry.tag.size() != 4) Refuse(entry.origin, "source tag \"" + entry.tag + "\" is not 4 characters");
    if (entry.listed && (entry.category < 0 || entry.category >= kIndexedCategoryCount)) {
        Refuse(entry.origin, "category " + std::to_string(entry.category) + " is not one of 0 to 82");
    }
}

std::string RecordLine(const FoodEntry& entry, int number) {
    char digits[16];
    // Padded to five digits, so 42 becomes 00042 and the columns after it stay fixed.
    std::snprintf(digits, sizeof digits, "%05d", number);
    std::string line = std::string(digits) + ',' + entry.tag + ',' + entry.name + ',' + entry.serving;
    for (const auto& value : entry.values) line += ',' + value;
    line += "\r\n";
    if (line.size() > kMaxRecordBytes) {
        Refuse(entry.origin,
               "record of " + std::to_string(line.size()) + " bytes exceeds " + std::to_string(kMaxRecordBytes));
    }
    return line;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so the test below also catches a write that fails only
    // at that point, as well as a failed open.
    out.close();
    if (!out) throw InputError(path.string() + ": cannot be written");
}

}  // namespace

std::string LittleEndianBytes(const std::vector<std::int32_t>& numbers) {
    std::string bytes;
    bytes.reserve(numbers.size() * 4);
    for (auto number : numbers) {
        // Shifts work on the unsigned pattern, lowest byte first: 298 becomes 2A 01 00 00, and -1
        // becomes four FF bytes.
        const auto bits = static_cast<std::uint32_t>(number);
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((bits >> shift) & 0xFF);
    }
    return bytes;
}

std::vector<std::int32_t> LittleEndianNumbers(std::string_view bytes) {
    std::vector<std::int32_t> numbers;
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        std::uint32_t bits = 0;
        // Starts at the highest byte and shifts it up. Without the unsigned char cast, a byte such
        // as FF could be sign-extended and overwrite the bits above it.
        for (int b = 3; b >= 0; --b) bits = (bits << 8) | static_cast<unsigned char>(bytes[i + b]);
        numbers.push_back(static_cast<std::int32_t>(bits));
    }
    return numbers;
}

FoodDatabase BuildFoodDatabase(std::vector<FoodEntry> entries) {
    for (const auto& entry : entries) CheckStorable(entry);
    // Byte order, the same order CheckFoodDatabase demands. Foods of one name end up side by side,
    // so comparing neighbours finds them, and stability keeps the earlier input first in the
    // message.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const FoodEntry& a, const FoodEntry& b) { return a.name < b.name; });
    for (std::size_t i = 1; i < entries.size(); ++i) {
        if (entries[i].name == entries[i - 1].name) {
            Refuse(entries[i].origin, "name \"" + entries[i].name + "\" is taken by " + entries[i - 1].origin);
        }
    }
    // Numbers 1 to 99998 without 700 leave 99997, which is just this difference.
    if (entries.size() > static_cast<std::size_t>(kLastFoodNumber - kFirstFoodNumber)) {
        throw InputError("too many foods: " + std::to_string(entries.size()));
    }

    FoodDatabase database;
    std::vector<std::vector<std::int32_t>> runs(kIndexedCategoryCount);
    int number = kFirstFoodNumber;
    for (const auto& entry : entries) {
        // Taken before the line is appended, while the size of the text is still the offset where
        // this record will start. Going through sorted entries also leaves the runs in name order.
        if (entry.listed) runs[entry.category].push_back(static_cast<std::int32_t>(database.foods.size()));
        if (number == kRecipeFoodNumber) ++number;
        database.foods += RecordLine(entry, number++);
    }
    std::vector<std::int32_t> index;
    std::vector<std::int32_t> table;
    for (const auto& run : runs) {
        // The run's start is noted before its entries go in. With category 0 empty and two foods
        // in category 1, the first three offsets are 0, 4 and 16.
        index.push_back(static_cast<std::int32_t>(table.size() * 4));
        table.insert(table.end(), run.begin(), run.end());
        table.push_back(kRunEnd);
    }
    database.categoryIndex = LittleEndianBytes(index);
    database.categoryTable = LittleEndianBytes(table);
    return database;
}

void ListAtMost(std::vector<FoodEntry>& entries, std::size_t perCategory) {
    // Sorting pointers leaves the entries in their own order. A listed entry needs a category from
    // 0 to 82 here, because it is used as an index before CheckStorable has seen it.
    std::vector<FoodEntry*> order;
    for (auto& entry : entries) order.push_back(&entry);
    std::stable_sort(order.begin(), order.end(), [](const FoodEntry* a, const FoodEntry* b) {
        return std::tie(a->listRank, a->name) < std::tie(b->listRank, b->name);
    });
    std::vector<std::size_t> listed(kIndexedCategoryCount, 0);
    for (auto* entry : order) {
        // Foods already unlisted take up no place in the limit.
        if (!entry->listed) continue;
        entry->listed = listed[entry->category] < perCategory;
        if (entry->listed) ++listed[entry->category];
    }
}

void WriteFoodDatabase(const FoodDatabase& database, const std::filesystem::path& directory) {
    WriteFile(directory / kFoodFileName, database.foods);
    WriteFile(directory / kCategoryIndexFileName, database.categoryIndex);
    WriteFile(directory / kCategoryTableFileName, database.categoryTable);
}

void BuildAndWriteFoodDatabase(std::vector<FoodEntry> entries, const std::filesystem::path& directory) {
    const auto database = BuildFoodDatabase(std::move(entries));
    CheckFoodDatabase(database);
    WriteFoodDatabase(database, directory);
}

}  // namespace fooddb
