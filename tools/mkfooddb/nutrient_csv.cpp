/*
 * Turns a nutrient table in CSV form into food entries. The fixed column list serves both as the
 * header that NutrientCsvHeader returns and as the one ReadNutrientCsv demands, so the two can't
 * drift apart. Once the header matches, the rows are read purely by position, and a row with the
 * wrong number of fields is refused with its place in the file.
 */
#include "nutrient_csv.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "csv_file.h"
#include "entry_rules.h"
#include "input_error.h"
#include "nutrition/category_names.h"

namespace fooddb {

namespace {

constexpr std::array<std::string_view, 41> kColumns = {
    "category",
    "name",
    "serving",
    "grams",
    "kcal",
    "protein_g",
    "carb_g",
    "fat_g",
    "satfat_g",
    "mufa_g",
    "pufa_g",
    "alcohol_g",
    "phytosterols_mg",
    "water_g",
    "vitA_IU",
    "b6_mg",
    "b12_ug",
    "vitC_mg",
    "alpha_toc_mg",
    "vitE_mg",
    "folate_ug",
    "niacin_mg",
    "pantothenic_mg",
    "riboflavin_mg",
    "thiamin_mg",
    "calcium_mg",
    "copper_mg",
    "iron_mg",
    "magnesium_mg",
    "manganese_mg",
    "phosphorus_mg",
    "potassium_mg",
    "zinc_mg",
    "caffeine_mg",
    "cholesterol_mg",
    "cystine_g",
    "crude_fiber_g",
    "insoluble_fiber_g",
    "total_fiber_g",
    "sodium_mg",
    "source",
};

// Columns 0 to 2 are text, 3 to 39 hold the 37 values and 40 is the source, which makes 41; moving
// a column means changing the positions read below.
constexpr std::size_t kFirstValueColumn = 3;  // grams, then the 36 nutrients

}  // namespace

std::string NutrientCsvHeader() {
    std::string header;
    // The comma goes before a name once something is written, so none leads or trails.
    for (auto column : kColumns) header += (header.empty() ? "" : ",") + std::string(column);
    return header;
}

std::vector<FoodEntry> ReadNutrientCsv(const std::filesystem::path& path, const std::string& baseTag) {
    const auto rows = ReadCsvFile(path);
    if (rows.empty()) Refuse(path.string(), "is empty");
    const auto& header = rows.front();
    // Sizes are compared first because std::equal gets only the start of the header's fields and
    // would read past a shorter row.
    if (header.fields.size() != kColumns.size() ||
        !std::equal(kColumns.begin(), kColumns.end(), header.fields.begin())) {
        Refuse(RowPlace(path, header), "header is not \"" + NutrientCsvHeader() + "\"");
    }
    std::vector<FoodEntry> entries;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        const auto where = RowPlace(path, row);
        if (row.fields.size() != kColumns.size()) {
            Refuse(where,
                   "has " + std::to_string(row.fields.size()) + " fields, not " + std::to_string(kColumns.size()));
        }
        FoodEntry entry;
        entry.origin = where;
        entry.category = CategoryFromName(row.fields[0], where);
        entry.name = row.fields[1];
        entry.serving = row.fields[2];
        // The tag depends on the category, so the category must be set before it.
        entry.tag = SourceTag(baseTag, IsProfessionalCategory(entry.category));
        for (int j = 0; j < kValueCount; ++j) entry.values[j] = row.fields[kFirstValueColumn + j];
        entry.reference = row.fields.back();
        CheckShippedEntry(entry);
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace fooddb
