#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "food_entry.h"

namespace fooddb {

// A tiny food database for tests, written with the same code as the shipped one. It holds:
// - "Beans" (3): BAKED BEANS, KIDNEY BEANS RAW, LENTILS COOKED (its alcohol is "?");
// - "Beans (A)" (4): MOTH BEAN, tagged professional-only;
// - "Candy" (16): a food with a name of exactly 40 characters (kFixtureLongName);
// - "Fruit Fresh/Cookd" (31): APPLE RAW, BANANA RAW;
// - every other category an empty run, for example "Alcohol" (0) and "Wendy's" (82).
inline constexpr const char* kFixtureLongName = "CHOCOLATE COVERED PEANUT BUTTER CUPS MIN";

std::vector<FoodEntry> FixtureFoods();

// Writes dietfood.dat, catindex.dat and cattable.dat of FixtureFoods into directory.
void WriteFixtureFoodDatabase(const std::filesystem::path& directory);

}  // namespace fooddb
