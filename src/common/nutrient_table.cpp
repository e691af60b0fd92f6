/*
 * Copies the constant nutrient texts into NutrientTable, padding the names on the way.
 * BuildNutrientTable has to run before the table is read; until then its texts are empty.
 */
#include "common/nutrient_table.h"

#include "common/text_helpers.h"

NutrientEntry NutrientTable[kNutrientCount];

namespace {
struct NutrientText {
    const char* name;
    const char* unit;
    const char* abbreviation;
};

// The position here is the nutrient's index in NutrientValues too, so reordering rows would put
// names on the wrong amounts. A row too few would leave null pointers for BuildNutrientTable to
// copy.
constexpr NutrientText kNutrients[kNutrientCount] = {
    {"Gram weight", "gm", "Wt."},
    {"Calories", "Cal", " Cal"},
    {"Protein", "gm", "Prot"},
    {"Carbohydrates", "gm", "Carb"},
    {"Total Fat", "gm", "TFat"},
    {"Total Sat Fat", "gm", "SFat"},
    {"MonoUnsat Fat", "gm", "MFat"},
    {"PolyUnsat Fat", "gm", "PFat"},
    {"Alcohol", "gm", "Alco"},
    {"Phytosterols", "mg", "Phyt"},
    {"Water", "gm", "Watr"},
    {"Vitamin A", "IU", "  A"},
    {"Vitamin B6", "mg", " B6"},
    {"Vitamin B12", "mcg", " B12"},
    {"Vitamin C", "mg", "  C"},
    {"Alpha Tocopherol", "mg", "AlfT"},
    {"Vitamin E", "mg", "  E"},
    {"Folacin", "mcg", "Fola"},
    {"Niacin (B3)", "mg", "Niac"},
    {"Pantothenic (B5)", "mg", " B5"},
    {"Riboflavin (B2)", "mg", "Ribo"},
    {"Thiamin (B1)", "mg", "Thia"},
    {"Calcium", "mg", "Calc"},
    {"Copper", "mg", "Copp"},
    {"Iron", "mg", "Iron"},
    {"Magnesium", "mg", "Magn"},
    {"Manganese", "mg", "Mang"},
    {"Phosphorous", "mg", "Phos"},
    {"Potassium", "mg", "Pota"},
    {"Zinc", "mg", "Zinc"},
    {"Caffeine", "mg", "Caff"},
    {"Cholesterol", "mg", "Chol"},
    {"Cystine", "gm", "Cyst"},
    {"Crude fiber", "gm", "CFib"},
    {"Unsoluble fiber", "gm", "DFib"},
    {"Total fiber", "gm", "TFib"},
    {"Sodium", "mg", "Sodi"},
};
}  // namespace

void BuildNutrientTable() {
    for (int i = 0; i < kNutrientCount; ++i) {
        // %16s pads on the left: Calories gets 8 blanks in front. The longest names, such as Alpha
        // Tocopherol, are exactly 16; a longer one would break the alignment.
        FormatInto(NutrientTable[i].longName, sizeof NutrientTable[i].longName, "%16s", kNutrients[i].name);
        CopyInto(NutrientTable[i].unit, kNutrients[i].unit);
        CopyInto(NutrientTable[i].abbreviation, kNutrients[i].abbreviation);
    }
}
