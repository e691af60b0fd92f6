/*
 * Verifies a finished food database held in memory before it is relied on. The record text is
 * walked line by line into a map from byte offset to line number and name, and the category runs
 * are then followed through that map, so an offset is valid only if a record starts there. The
 * first fault ends the check with an InputError; nothing is repaired or changed. The map holds
 * views into the database's text, which must therefore stay unchanged while the check runs.
 */
#include "database_check.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "food_database.h"
#include "input_error.h"
#include "nutrition/category_names.h"

namespace fooddb {

namespace {

// Five digits, a comma, a four-character tag and another comma fill columns 0 to 10, so the name
// starts at 11.
constexpr std::size_t kNameColumn = 11;
constexpr std::size_t kMaxNameRead = 40;
constexpr std::size_t kFieldCount = 4 + 37;

std::string FoodPlace(std::size_t line) { return std::string(kFoodFileName) + " line " + std::to_string(line); }

// The name from column 11 up to the first comma, as every reader takes it.
std::string_view NameAt(std::string_view line) {
    // Needs a line of at least 11 bytes, or substr throws; CheckRecordLine tests the length first.
    // Without a comma in the 40 bytes read, find gives npos and all 40 are the name.
    const auto rest = line.substr(kNameColumn, kMaxNameRead);
    return rest.substr(0, rest.find(','));
}

void CheckRecordLine(std::string_view line, std::size_t number) {
    const auto place = FoodPlace(number);
    // The length is tested first, so the two index reads stay inside the line.
    if (line.size() < kNameColumn + 2 || line[5] != ',' || line[10] != ',')
        Refuse(place, "fixed columns are not in place");
    for (std::size_t i = 0; i < 5; ++i) {
        if (line[i] < '0' || line[i] > '9') Refuse(place, "food number is not 5 digits");
    }
    std::size_t fields = 1;
    // The closing CR LF is left out, so a CR or LF met here is a stray one. Fields are commas plus
    // one: 40 commas make the 41 fields required.
    for (char c : line.substr(0, line.size() - 2)) {
        if (c == ',') ++fields;
        if (c == '\r' || c == '\n') Refuse(place, "holds a line end inside the record");
    }
    if (line.size() > kMaxRecordBytes) Refuse(place, "is longer than " + std::to_string(kMaxRecordBytes) + " bytes");
    if (fields != kFieldCount)
        Refuse(place, "has " + std::to_string(fields) + " fields, not " + std::to_string(kFieldCount));
    if (NameAt(line).empty()) Refuse(place, "has no name");
}

struct RecordAt {
    std::size_t line;
    std::string_view name;
};

// Record by the offset of its line; also checks every line and the name order.
std::map<std::int32_t, RecordAt> CheckFoods(std::string_view foods) {
    std::map<std::int32_t, RecordAt> lineAt;
    std::string_view previousName;
    std::size_t start = 0;
    for (std::size_t number = 1; start < foods.size(); ++number) {
        const auto end = foods.find("\r\n", start);
        if (end == std::string_view::npos) Refuse(FoodPlace(number), "does not end with CR LF");
        const auto line = foods.substr(start, end + 2 - start);
        CheckRecordLine(line, number);
        const auto name = NameAt(line);
        // The order is strict, so equal names are refused too, and names that agree in their first
        // 40 bytes count as equal.
        if (number > 1 && !(previousName < name)) Refuse(FoodPlace(number), "name is not after the name before it");
        previousName = name;
        // The key is the offset as the category table stores it: 0 for the first line, then the
        // sum of the line lengths before.
        lineAt[static_cast<std::int32_t>(start)] = {number, name};
        start = end + 2;
    }
    return lineAt;
}

}  // namespace

void CheckFoodDatabase(const FoodDatabase& database) {
    const auto lineAt = CheckFoods(database.foods);
    const auto index = LittleEndianNumbers(database.categoryIndex);
    const auto table = LittleEndianNumbers(database.categoryTable);
    // The size is tested on the raw bytes because LittleEndianNumbers drops an incomplete last
    // entry. It must hold before index[k] is read below.
    if (database.categoryIndex.size() != kIndexedCategoryCount * 4) {
        Refuse(kCategoryIndexFileName, "is not " + std::to_string(kIndexedCategoryCount) + " entries of 4 bytes");
    }
    if (database.categoryTable.size() % 4 != 0) Refuse(kCategoryTableFileName, "is not made of 4-byte entries");
    std::map<std::size_t, int> categoryOfLine;
    for (int k = 0; k < kIndexedCategoryCount; ++k) {
        const auto place = std::string(kCategoryTableFileName) + " run of category " + std::to_string(k) + " \"" +
                           std::string(CategoryNames[k]) + "\"";
        // The index holds byte offsets, while table is counted in 4-byte entries: offset 8 is
        // entry 2. Negative values are ruled out before the cast.
        if (index[k] < 0 || index[k] % 4 != 0 || static_cast<std::size_t>(index[k]) >= database.categoryTable.size()) {
            Refuse(place, "starts at " + std::to_string(index[k]) + ", outside the table");
        }
        std::string_view previous;
        std::size_t at = static_cast<std::size_t>(index[k]) / 4;
        for (; at < table.size() && table[at] != -1; ++at) {
            const auto line = lineAt.find(table[at]);
            if (line == lineAt.end())
                Refuse(place, "offset " + std::to_string(table[at]) + " is not the start of a record line");
            const auto& record = line->second;
            // One map serves all categories, so emplace fails for a record listed in two runs and
            // for one listed twice in the same run.
            if (!categoryOfLine.emplace(record.line, k).second) {
                Refuse(place, FoodPlace(record.line) + " is already listed in category " +
                                  std::to_string(categoryOfLine[record.line]));
            }
            if (!previous.empty() && !(previous < record.name)) {
                Refuse(place, "\"" + std::string(record.name) + "\" is not in alphabetical order");
            }
            previous = record.name;
        }
        // The loop stops at -1 or at the end of the table; only the second means an unfinished
        // run.
        if (at == table.size()) Refuse(place, "does not end with -1");
    }
}

}  // namespace fooddb
