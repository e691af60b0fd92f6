#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "food_entry.h"

namespace fooddb {

inline constexpr const char* kFoodFileName = "dietfood.dat";
inline constexpr const char* kCategoryIndexFileName = "catindex.dat";
inline constexpr const char* kCategoryTableFileName = "cattable.dat";

// The three files as their bytes on disk.
struct FoodDatabase {
    std::string foods;          // record lines sorted by name, CR LF ended
    std::string categoryIndex;  // per category 0 to 82, the byte offset of its run in categoryTable
    std::string categoryTable;  // per category, the offsets of its record lines, ended by -1
};

// Numbers the foods in name order and lays out the records and the runs of the listed foods.
// Refuses two foods of one name and any food that cannot be stored as a record line.
FoodDatabase BuildFoodDatabase(std::vector<FoodEntry> entries);

// A category list shows at most this many foods (the planner lists 200).
inline constexpr std::size_t kMaxListedPerCategory = 198;

// Leaves every category's run at most perCategory foods: those of lowest listRank, then name,
// stay listed; the others are found by name only.
void ListAtMost(std::vector<FoodEntry>& entries, std::size_t perCategory);

// Writes the three files into directory, which must exist.
void WriteFoodDatabase(const FoodDatabase& database, const std::filesystem::path& directory);

// The whole build: entries to checked files in directory.
void BuildAndWriteFoodDatabase(std::vector<FoodEntry> entries, const std::filesystem::path& directory);

// The 32-bit little-endian integers of the index files, and back.
std::string LittleEndianBytes(const std::vector<std::int32_t>& numbers);
std::vector<std::int32_t> LittleEndianNumbers(std::string_view bytes);

}  // namespace fooddb
