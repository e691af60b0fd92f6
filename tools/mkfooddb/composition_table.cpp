/*
 * Turns the composition table and the mapping file into the food entries of the database. All
 * foods are read first, because whether a 0 means "none" or "not analysed" depends on the other
 * foods of the same group. The mapping rows are then walked in order; each one finds its food by
 * code, supplies the name, category, flag and serving, and has the amounts converted to the units
 * of the record. Both directions are checked, so foods and mapping rows match one to one. The code
 * after a call to Refuse relies on that call not returning.
 */
#include "composition_table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "csv_file.h"
#include "entry_rules.h"
#include "input_error.h"
#include "value_text.h"

namespace fooddb {

namespace {

// A record value taken from one column of the table, times a unit factor.
struct NutrientColumn {
    // Position in the values of a FoodEntry. Position 0 is the gram weight and comes from the
    // mapping file, not from this table.
    int index;
    std::string_view column;
    double factor;
};

constexpr double kGramToMilligram = 1e3;
constexpr double kGramToMicrogram = 1e6;
// Energy is divided by this: 418.4 kJ become 100 kcal.
constexpr double kKilojoulePerKilocalorie = 4.184;

// Indexes 8, 13, 30 and 33 have no column here and stay "?". Index 11 is also left out, because
// vitamin A is worked out from several columns.
constexpr std::array<NutrientColumn, 31> kNutrientColumns = {{
    {1, "enerc", 1 / kKilojoulePerKilocalorie},
    {2, "protcnt", 1},
    {3, "choavldf", 1},
    {4, "fatce", 1},
    {5, "fasat", 1},
    {6, "fams", 1},
    {7, "fapu", 1},
    {9, "phystr", kGramToMilligram},
    {10, "water", 1},
    {12, "vitb6c", kGramToMilligram},
    {14, "vitc", kGramToMilligram},
    {15, "tocpha", kGramToMilligram},
    {16, "vite", kGramToMilligram},
    {17, "folsum", kGramToMicrogram},
    {18, "nia", kGramToMilligram},
    {19, "pantac", kGramToMilligram},
    {20, "ribf", kGramToMilligram},
    {21, "thia", kGramToMilligram},
    {22, "ca", kGramToMilligram},
    {23, "cu", kGramToMilligram},
    {24, "fe", kGramToMilligram},
    {25, "mg", kGramToMilligram},
    {26, "mn", kGramToMilligram},
    {27, "p", kGramToMilligram},
    {28, "k", kGramToMilligram},
    {29, "zn", kGramToMilligram},
    {31, "cholc", kGramToMilligram},
    {32, "cys", 1},  // cysteine, which the table reports for the cyst(e)ine of the food
    {34, "fibins", 1},
    {35, "fibtg", 1},
    {36, "na", kGramToMilligram},
}};

// Vitamin A in IU: 0.3 mcg of retinol or 0.6 mcg of beta-carotene equivalents make one IU. Without
// retinol it is not available; carotenes count where the food group was analysed for them.
constexpr int kVitaminA = 11;
// 30 mcg of retinol make 30 / 0.3 = 100 IU, and it takes 60 mcg of beta-carotene equivalents to
// make the same.
constexpr double kMicrogramRetinolPerIu = 0.3;
constexpr double kMicrogramBetaCarotenePerIu = 0.6;

// These columns must be in the header but are not parsed as amounts. The name is not kept from
// here, since the mapping file gives the one that is shipped.
constexpr std::array<std::string_view, 3> kTextColumns = {"code", "name", "grup"};
constexpr std::array<std::string_view, 4> kVitaminAColumns = {"retol", "cartb", "carta", "crypxb"};

// One food of the table: its text columns and the amounts of the columns used.
struct CompositionFood {
    std::string code;
    std::string group;
    std::string place;
    // The keys view the literals of the column arrays above, not the text of the file, so they
    // stay valid after the rows are gone.
    std::map<std::string_view, double> amounts;
};

// Plants hold no cholesterol and no retinol, so the table's 0 is a true 0 in these food groups.
constexpr std::array<std::string_view, 11> kPlantGroups = {
    "Cereals and Millets", "Grain Legumes",         "Green Leafy Vegetables", "Other Vegetables", "Fruits",
    "Roots and Tubers",    "Condiments and Spices", "Nuts and Oil Seeds",     "Sugars",           "Mushrooms",
    "Miscellaneous Foods",
};
constexpr std::array<std::string_view, 2> kAnimalOnlyColumns = {"cholc", "retol"};

// Columns that are 0 for every food of a food group were not analysed in that group.
class AnalysedColumns {
public:
    // One food with an amount above 0 is enough to count a column as analysed for its whole group.
    // If one fruit has 0.02 in a column and another has 0, that 0 is a measured value; if all
    // fruits have 0, it is unknown.
    explicit AnalysedColumns(const std::vector<CompositionFood>& foods) {
        for (const auto& food : foods) {
            for (const auto& [column, amount] : food.amounts) {
                if (amount != 0) analysed_.insert({food.group, std::string(column)});
            }
        }
    }
    bool Has(const CompositionFood& food, std::string_view column) const {
        // The second half keeps a plant's 0 for cholesterol and retinol as a real 0, although no
        // food of the group has more.
        return analysed_.contains({food.group, std::string(column)}) || (IsPlant(food) && IsAnimalOnly(column));
    }

private:
    static bool IsPlant(const CompositionFood& food) {
        return std::find(kPlantGroups.begin(), kPlantGroups.end(), food.group) != kPlantGroups.end();
    }
    static bool IsAnimalOnly(std::string_view column) {
        return std::find(kAnimalOnlyColumns.begin(), kAnimalOnlyColumns.end(), column) != kAnimalOnlyColumns.end();
    }

    std::set<std::pair<std::string, std::string>> analysed_;
};

double ParseAmount(const std::string& text, const std::string& where, std::string_view column) {
    double amount = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), amount);
    // The whole field must be a number: an empty field fails to parse, and "1.5 g" stops before
    // its end. Both are refused rather than read as 0, which would pass for a missing analysis.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || amount < 0) {
        Refuse(where, "column " + std::string(column) + " value \"" + text + "\" is not an amount");
    }
    return amount;
}

std::vector<CompositionFood> ReadFoods(const std::filesystem::path& path) {
    const auto rows = ReadCsvFile(path);
    if (rows.empty()) Refuse(path.string(), "is empty");
    std::map<std::string_view, std::size_t> position;
    std::vector<std::string_view> wanted(kTextColumns.begin(), kTextColumns.end());
    wanted.insert(wanted.end(), kVitaminAColumns.begin(), kVitaminAColumns.end());
    for (const auto& nutrient : kNutrientColumns) wanted.push_back(nutrient.column);
    const auto& header = rows.front().fields;
    for (auto column : wanted) {
        for (std::size_t i = 0; i < header.size(); ++i) {
            // A header cell ends with the short column name after its last "; ", so a cell ending
            // in "; protcnt" is the protcnt column. A cell without that separator is ignored.
            const auto split = header[i].rfind("; ");
            if (split != std::string::npos && header[i].substr(split + 2) == column) position[column] = i;
        }
        if (!position.contains(column)) Refuse(RowPlace(path, rows.front()), "no column " + std::string(column));
    }
    std::vector<CompositionFood> foods;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        CompositionFood food;
        food.place = RowPlace(path, row);
        // Must come before any field is taken by position, as a short row would be read past its
        // end.
        if (row.fields.size() != header.size()) Refuse(food.place, "does not have as many fields as the header");
        food.code = row.fields[position["code"]];
        food.group = row.fields[position["grup"]];
        for (auto column : wanted) {
            if (std::find(kTextColumns.begin(), kTextColumns.end(), column) != kTextColumns.end()) continue;
            food.amounts[column] = ParseAmount(row.fields[position[column]], food.place, column);
        }
        foods.push_back(std::move(food));
    }
    return foods;
}

// Gives vitamin A in IU from amounts in grams. The other two carotenes count half: with retol
// 0.00003, cartb 0.00004, carta 0.00003 and crypxb 0.00001, retinol gives 100 IU, the equivalents
// are 0.00006 g or 60 mcg and give another 100, so the result is 200. A plant passes the retinol
// test with 0 and gets its IU from carotenes alone.
std::string VitaminAText(const CompositionFood& food, const AnalysedColumns& analysed) {
    if (!analysed.Has(food, "retol")) return "?";
    double iu = food.amounts.at("retol") * kGramToMicrogram / kMicrogramRetinolPerIu;
    if (analysed.Has(food, "cartb")) {
        const double equivalents =
            food.amounts.at("cartb") + (food.amounts.at("carta") + food.amounts.at("crypxb")) / 2;
        iu += equivalents * kGramToMicrogram / kMicrogramBetaCarotenePerIu;
    }
    return ValueText(iu);
}

// Record values 1 to 36 of one food; "?" for what the table does not give.
void ConvertNutrients(const CompositionFood& food, const AnalysedColumns& analysed, FoodEntry& entry) {
    // Every value starts as unknown, so an index without a column or without an analysis needs no
    // case of its own. Index 0 is skipped because the caller has already set the gram weight
    // there.
    for (int j = 1; j < kValueCount; ++j) entry.values[j] = "?";
    for (const auto& nutrient : kNutrientColumns) {
        if (analysed.Has(food, nutrient.column)) {
            entry.values[nutrient.index] = ValueText(food.amounts.at(nutrient.column) * nutrient.factor);
        }
    }
    entry.values[kVitaminA] = VitaminAText(food, analysed);
}

// Only the exact capital letters pass, so an empty or mistyped cell cannot quietly become "not
// professional".
bool ProfessionalFlag(const std::string& text, const std::string& where) {
    if (text != "Y" && text != "N") Refuse(where, "professional is \"" + text + "\", not Y or N");
    return text == "Y";
}

}  // namespace

std::vector<FoodEntry> ReadCompositionTable(const std::filesystem::path& compositions,
                                            const std::filesystem::path& mapping) {
    const auto foods = ReadFoods(compositions);
    const AnalysedColumns analysed(foods);
    // Points into foods, which is const and outlives the map, so the pointers stay good.
    std::map<std::string, const CompositionFood*> byCode;
    for (const auto& food : foods) {
        if (!byCode.emplace(food.code, &food).second) Refuse(food.place, "food code " + food.code + " repeats");
    }

    const auto rows = ReadCsvFile(mapping);
    const std::vector<std::string> header = {"code", "name", "category", "professional", "serving", "grams"};
    // The fields below are taken by fixed position, so the header must match in names, number and
    // order.
    if (rows.empty() || rows.front().fields != header) {
        Refuse(mapping.string(), "does not start with the header \"code,name,category,professional,serving,grams\"");
    }
    std::vector<FoodEntry> entries;
    std::set<std::string> mapped;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        const auto where = RowPlace(mapping, row);
        if (row.fields.size() != header.size())
            Refuse(where, "has " + std::to_string(row.fields.size()) + " fields, not 6");
        const auto& code = row.fields[0];
        const auto found = byCode.find(code);
        if (found == byCode.end()) Refuse(where, "food code " + code + " is not in " + compositions.string());
        // A second row for the same code would put one food into the database twice.
        if (!mapped.insert(code).second) Refuse(where, "food code " + code + " is mapped twice");
        FoodEntry entry;
        entry.origin = where;
        entry.name = row.fields[1];
        entry.category = CategoryFromName(row.fields[2], where);
        entry.tag = SourceTag(kCompositionTag, ProfessionalFlag(row.fields[3], where));
        entry.serving = row.fields[4];
        entry.values[0] = row.fields[5];
        ConvertNutrients(*found->second, analysed, entry);
        // Checked once all fields are filled in and before the entry is moved away.
        CheckShippedEntry(entry);
        entries.push_back(std::move(entry));
    }
    // The loop above finds rows without a food; this one finds foods without a row, so a food
    // added to the table cannot be left out unnoticed.
    for (const auto& food : foods) {
        if (!mapped.contains(food.code))
            Refuse(food.place, "food code " + food.code + " has no row in " + mapping.string());
    }
    return entries;
}

}  // namespace fooddb
