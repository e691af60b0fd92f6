/*
 * Supplies a small fixed set of foods for tests, as entries or as written database files.
 * FixtureFoods unpacks a constant table into FoodEntry objects, and WriteFixtureFoodDatabase sends
 * them through BuildAndWriteFoodDatabase, which sorts them, so the table need not be in name
 * order. CheckShippedEntry is not applied, which is what lets a name of 40 characters in.
 */
#include "fixture.h"

#include <sstream>

#include "food_database.h"

namespace fooddb {

namespace {

struct FixtureFood {
    const char* name;
    const char* tag;
    int category;
    const char* serving;
    const char* values;  // the 37 values, comma-separated
};

// Values per 100 g roughly as published; only their layout matters to the tests.
constexpr FixtureFood kFoods[] = {
    {"KIDNEY BEANS RAW", "TEST", 3, "1/4 CUP",
     "46,333,23.58,60.01,0.83,0.12,0.06,0.46,0,0,11.75,0,0.397,0,4.5,0.21,0.21,394,2.06,0.78,0.22,0.53,143,"
     "0.96,8.2,140,1.02,406,1359,2.79,0,0,0.25,?,?,24.9,24"},
    {"LENTILS COOKED", "TEST", 3, "1 CUP",
     "198,116,9.02,20.13,0.38,0.05,0.06,0.17,?,0,69.64,8,0.178,0,1.5,0.11,0.11,181,1.06,0.64,0.07,0.17,19,"
     "0.25,3.33,36,0.49,180,369,1.27,0,0,0.12,?,?,7.9,2"},
    {"BAKED BEANS", "TEST", 3, "1 CUP",
     "254,94,4.75,21.14,0.37,0.08,0.03,0.15,0,?,72.6,5,0.08,0,0.3,0.49,0.49,12,0.43,0.15,0.05,0.14,34,"
     "0.2,1.08,28,0.24,86,291,1.42,0,0,0.05,?,?,4.1,343"},
    {"MOTH BEAN", "TESA", 4, "1/4 CUP",
     "49,343,22.94,61.52,1.61,0.37,0.13,1.05,?,?,9.68,32,0.37,?,4,?,?,649,2.8,1.42,0.09,0.56,150,"
     "0.63,10.85,381,1.82,489,1191,1.92,?,0,0.21,?,?,?,30"},
    {kFixtureLongName, "TEST", 16, "1 PKG",
     "45,515,10.2,55,30.2,10.8,12.3,5.3,0,?,1.6,65,0.12,0.4,0,1.1,1.1,20,4.3,0.5,0.13,0.1,75,"
     "0.32,1.19,86,0.38,179,390,1.6,6,7,0.18,?,?,3.3,353"},
    {"APPLE RAW", "TEST", 31, "1 MEDIUM",
     "182,52,0.26,13.81,0.17,0.03,0.01,0.05,0,12,85.56,54,0.041,0,4.6,0.18,0.18,3,0.091,0.061,0.026,0.017,6,"
     "0.027,0.12,5,0.035,11,107,0.04,0,0,0.001,?,?,2.4,1"},
    {"BANANA RAW", "TEST", 31, "1 MEDIUM",
     "118,89,1.09,22.84,0.33,0.11,0.03,0.07,0,16,74.91,64,0.367,0,8.7,0.1,0.1,20,0.665,0.334,0.073,0.031,5,"
     "0.078,0.26,27,0.27,22,358,0.15,0,0,0.009,?,?,2.6,1"},
};

}  // namespace

// Entries keep the order of the table, and tests rely on it: the first one must stay KIDNEY BEANS
// RAW.
std::vector<FoodEntry> FixtureFoods() {
    std::vector<FoodEntry> entries;
    for (const auto& food : kFoods) {
        FoodEntry entry;
        entry.name = food.name;
        entry.tag = food.tag;
        entry.category = food.category;
        entry.serving = food.serving;
        // Appears in refusal messages, where the duplicate name test looks for "fixture food".
        entry.origin = std::string("fixture food ") + food.name;
        std::istringstream values(food.values);
        // Takes one comma-separated piece for each of the 37 values. A row with too few leaves the
        // remaining values empty, and BuildFoodDatabase then refuses the food.
        for (auto& value : entry.values) std::getline(values, value, ',');
        entries.push_back(std::move(entry));
    }
    return entries;
}

void WriteFixtureFoodDatabase(const std::filesystem::path& directory) {
    BuildAndWriteFoodDatabase(FixtureFoods(), directory);
}

}  // namespace fooddb
