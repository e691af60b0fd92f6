#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "food_entry.h"

namespace fooddb {

// Reads a table in the plain CSV form: category, name, serving, grams, the 36 nutrients per
// 100 grams in record order ("?" where unknown) and a free source column. Every row is checked
// as a shipped food; baseTag is the source tag of its ordinary records.
std::vector<FoodEntry> ReadNutrientCsv(const std::filesystem::path& path, const std::string& baseTag);

// The header that file must start with.
std::string NutrientCsvHeader();

}  // namespace fooddb
