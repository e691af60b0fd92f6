/*
 * Builds the shipped entries for the archive's foods and gives each a name of its own.
 * ReadSr24Foods reads the rules and foods, turns the foods of the wanted groups into candidates
 * and passes them to NameAll. NameAll composes names round by round, favouring words that tell
 * foods of one name apart, and then leaves out foods that still clash. Those stay in the vector
 * with kept set to false, because the name groups hold pointers into it; the rule that removed
 * them is recorded in leftOut. The kept ones finally get category, serving and nutrients and are
 * checked.
 */
#include "sr24_table.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "csv_file.h"
#include "entry_rules.h"
#include "input_error.h"
#include "nutrition/category_names.h"
#include "sr24_categories.h"
#include "sr24_foods.h"
#include "sr24_names.h"
#include "value_text.h"

namespace fooddb {

namespace {

// The index is the position in FoodEntry::values, where 0 is the serving's grams; 16 is computed
// apart, and 33 and 34 stay "?".
struct NutrientName {
    int index;
    std::string_view name;
};

// The archive's nutrient for each record value, all in the planner's units already. Crude and
// insoluble fibre are not in the Standard Reference.
constexpr std::array<NutrientName, 33> kNutrients = {{
    {1, "Energy"},
    {2, "Protein"},
    {3, "Carbs"},
    {4, "Fat"},
    {5, "Saturated"},
    {6, "Monounsaturated"},
    {7, "Polyunsaturated"},
    {8, "Alcohol"},
    {9, "Phytosterol"},
    {10, "Water"},
    {11, "Vitamin A"},
    {12, "B6 (Pyridoxine)"},
    {13, "B12 (Cyanocobalamin)"},
    {14, "Vitamin C"},
    {15, "Vitamin E"},  // alpha-tocopherol
    {17, "Folate"},
    {18, "B3 (Niacin)"},
    {19, "B5 (Pantothenic Acid)"},
    {20, "B2 (Riboflavin)"},
    {21, "B1 (Thiamine)"},
    {22, "Calcium"},
    {23, "Copper"},
    {24, "Iron"},
    {25, "Magnesium"},
    {26, "Manganese"},
    {27, "Phosphorus"},
    {28, "Potassium"},
    {29, "Zinc"},
    {30, "Caffeine"},
    {31, "Cholesterol"},
    {32, "CYS"},
    {35, "Fiber"},
    {36, "Sodium"},
}};
constexpr int kVitaminE = 16;

// Alpha-tocopherol equivalents: the other tocopherols count for a half, a tenth and 3 hundredths.
std::string VitaminEText(const SrFood& food) {
    const auto alpha = food.Nutrient("Vitamin E");
    // Without alpha-tocopherol the sum is unknown, while the other three count as 0 when absent:
    // alpha 2, beta 1, gamma 10 and delta 10 give 2 + 0.5 + 1 + 0.3 = 3.8.
    if (!alpha) return "?";
    return ValueText(*alpha + 0.5 * food.Nutrient("Beta Tocopherol").value_or(0) +
                     0.1 * food.Nutrient("Gamma Tocopherol").value_or(0) +
                     0.03 * food.Nutrient("Delta Tocopherol").value_or(0));
}

void ConvertNutrients(const SrFood& food, FoodEntry& entry) {
    // Starts at 1 because TakeServing has already written the grams to position 0.
    for (int j = 1; j < kValueCount; ++j) entry.values[j] = "?";
    for (const auto& nutrient : kNutrients) {
        if (const auto amount = food.Nutrient(std::string(nutrient.name))) {
            entry.values[nutrient.index] = ValueText(*amount);
        }
    }
    entry.values[kVitaminE] = VitaminEText(food);
}

// A food without a household measure that fits is served by 100 grams.
constexpr const char* kDefaultServing = "100 GM";
constexpr double kDefaultServingGrams = 100;

// The amount and the measure's name up to its first comma or parenthesis: "1 CUP" of "cup, chopped".
std::string ServingText(const SrMeasure& measure) {
    std::string text = ValueText(measure.amount) + ' ';
    for (char c : measure.name.substr(0, measure.name.find_first_of(",([{"))) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c < ' ' || c > '~' || c == ']' || c == ')' || c == '}') continue;
        // The text starts out ending in a blank, so blanks at the start of the measure's name
        // vanish along with doubled ones.
        if (c == ' ' && text.back() == ' ') continue;
        text += c;
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

void TakeServing(const SrFood& food, FoodEntry& entry) {
    for (const auto& measure : food.measures) {
        const auto text = ServingText(measure);
        // The first measure in file order that passes is taken, even if a later one would fit as
        // well.
        if (measure.amount > 0 && measure.grams > 0 && !measure.name.empty() && text.size() <= kMaxServing) {
            entry.serving = text;
            entry.values[0] = ValueText(measure.grams);
            return;
        }
    }
    entry.serving = kDefaultServing;
    entry.values[0] = ValueText(kDefaultServingGrams);
}

bool InShippedGroups(const std::string& ndb) {
    // stoi needs digits here, which the uid check in ReadSrFoodFile provides; "09040" is group 9.
    const int group = std::stoi(ndb.substr(0, 2));
    return group >= 1 && group <= 36;
}

std::map<std::string, std::string> ReadNameOverrides(const std::filesystem::path& path) {
    const auto rows = ReadCsvFile(path);
    if (rows.empty() || rows.front().fields != std::vector<std::string>{"ndb", "name"}) {
        Refuse(path.string(), "does not start with the header \"ndb,name\"");
    }
    std::map<std::string, std::string> names;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.fields.size() != 2) Refuse(RowPlace(path, row), "has not 2 fields");
        if (!names.emplace(row.fields[0], row.fields[1]).second)
            Refuse(RowPlace(path, row), "NDB number " + row.fields[0] + " is named twice");
    }
    return names;
}

// A food on its way to a name.
struct Candidate {
    SrFood food;
    std::vector<NameWord> words;
    std::map<std::size_t, int> favoured;  // word position, how many foods of its name share the word
    // Set when the override table names the food; ByName then leaves the name as it is.
    std::optional<std::string> reviewedName;
    std::string name;
    bool kept = true;
};

bool Mentions(const SrFood& food, std::string_view phrase) {
    // Only the description is lowered, so the phrase must be given in lower case.
    std::string lower = food.description;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find(phrase) != std::string::npos;
}

// Favours, in each group of foods that share a name, the words that not every one of them has,
// the rarest first.
bool FavourDistinguishingWords(std::vector<Candidate*>& group) {
    std::map<std::string, int> sharing;
    for (const auto* candidate : group) {
        // One set per food, so a word said twice in one description counts once and the total can
        // be compared with the size of the group.
        std::set<std::string> texts;
        for (const auto& word : candidate->words) texts.insert(word.text);
        for (const auto& text : texts) ++sharing[text];
    }
    bool changed = false;
    for (auto* candidate : group) {
        for (std::size_t i = 0; i < candidate->words.size(); ++i) {
            const int shared = sharing[candidate->words[i].text];
            if (shared == static_cast<int>(group.size())) continue;
            // A position already favoured keeps the lower count and is no change, so it counts as
            // new only once. For three foods with CHEESE in all, BLUE in one and SOFT in two, BLUE
            // is favoured with 1 and SOFT with 2.
            const auto [at, added] = candidate->favoured.emplace(i, shared);
            if (!added && at->second > shared) at->second = shared;
            changed |= added;
        }
    }
    return changed;
}

std::map<std::string, std::vector<Candidate*>> ByName(std::vector<Candidate>& candidates) {
    std::map<std::string, std::vector<Candidate*>> groups;
    for (auto& candidate : candidates) {
        if (!candidate.kept) continue;
        // Names are composed afresh with the current favours, so groups from an earlier call may
        // be out of date.
        if (!candidate.reviewedName) candidate.name = NameRules::Compose(candidate.words, candidate.favoured);
        groups[candidate.name].push_back(&candidate);
    }
    return groups;
}

void LeaveOut(Candidate& candidate, const std::string& rule, LeftOut& leftOut) {
    candidate.kept = false;
    leftOut[rule].push_back(candidate.food.ndb + " " + candidate.food.description);
}

// Keeps only the members that pass `preferred` when some do and some do not.
void Prefer(std::vector<Candidate*>& group, bool (*preferred)(const SrFood&), const std::string& rule,
            LeftOut& leftOut) {
    const auto count = std::count_if(group.begin(), group.end(), [&](auto* c) { return preferred(c->food); });
    // With none or all preferred the rule can't choose, so the group stays whole; without this, a
    // group where none pass would be emptied.
    if (count == 0 || count == static_cast<long>(group.size())) return;
    std::vector<Candidate*> rest;
    for (auto* candidate : group) {
        if (preferred(candidate->food)) {
            rest.push_back(candidate);
        } else {
            LeaveOut(*candidate, rule, leftOut);
        }
    }
    group = rest;
}

bool WithoutSalt(const SrFood& food) { return Mentions(food, "without salt"); }
// A description that names no grade passes too; the leading comma ties the grade to the start of a
// part, as in "lean only, choice".
bool AllGrades(const SrFood& food) {
    return Mentions(food, "all grades") ||
           !(Mentions(food, ", choice") || Mentions(food, ", select") || Mentions(food, ", prime"));
}

constexpr const char* kRuleSalt = "salt added in cooking: the form without salt is kept";
constexpr const char* kRuleGrade = "graded meat cut: the all-grades form is kept";
constexpr const char* kRuleSame = "no name tells it from a food of lower NDB number, which is kept";
constexpr const char* kRuleTaken = "its name is that of a food of another source";
constexpr const char* kRuleReplaced = "the same NDB number is shipped from a newer release";
// Favouring words can bring about a clash with yet another food, so rounds repeat, but no more
// often than this.
constexpr int kNamingRounds = 8;

void NameAll(std::vector<Candidate>& candidates, const std::set<std::string>& taken, LeftOut& leftOut, int& sharing) {
    for (int round = 0; round < kNamingRounds; ++round) {
        bool changed = false;
        for (auto& [name, group] : ByName(candidates)) {
            if (group.size() > 1) changed |= FavourDistinguishingWords(group);
        }
        if (!changed) break;
    }
    // Grouped anew because the last round may have changed favours after its names were made.
    for (auto& [name, group] : ByName(candidates)) {
        // Counted before foods are left out; a food alone in its group counts too when its name is
        // taken.
        if (taken.contains(name) || group.size() > 1) sharing += static_cast<int>(group.size());
        for (const auto* candidate : group) {
            // This comes before the leaving out, so a clash over a reviewed name is refused
            // instead of quietly costing a food.
            if (candidate->reviewedName && (group.size() > 1 || taken.contains(name))) {
                Refuse(candidate->food.place, "the reviewed name \"" + name + "\" is that of another food");
            }
        }
        if (taken.contains(name)) {
            for (auto* candidate : group) LeaveOut(*candidate, kRuleTaken, leftOut);
            continue;
        }
        if (group.size() < 2) continue;
        // The rules narrow the group in turn. Of a choice cut with salt, a choice cut without salt
        // and an all-grades cut without salt, the salt rule leaves two and the grade rule the
        // last; the lowest NDB number settles what remains.
        Prefer(group, WithoutSalt, kRuleSalt, leftOut);
        Prefer(group, AllGrades, kRuleGrade, leftOut);
        std::sort(group.begin(), group.end(), [](auto* a, auto* b) { return a->food.ndb < b->food.ndb; });
        for (std::size_t m = 1; m < group.size(); ++m) LeaveOut(*group[m], kRuleSame, leftOut);
    }
}

}  // namespace

std::vector<FoodEntry> ReadSr24Foods(const std::filesystem::path& directory, const Sr24Rules& rules,
                                     const std::set<std::string>& replaced, const std::set<std::string>& taken,
                                     LeftOut& leftOut, int& sharing) {
    const NameRules nameRules(rules.abbreviations);
    const CategoryRules categoryRules(rules.categories);
    auto reviewed = ReadNameOverrides(rules.names);
    std::vector<Candidate> candidates;
    for (auto& food : ReadSrFoods(directory)) {
        if (!InShippedGroups(food.ndb)) continue;
        Candidate candidate;
        if (const auto found = reviewed.find(food.ndb); found != reviewed.end()) {
            candidate.reviewedName = found->second;
            candidate.name = found->second;
            // Used overrides are erased, so whatever remains after the loop names a food that was
            // not read or lies outside the shipped groups.
            reviewed.erase(found);
        }
        candidate.words = nameRules.Words(food.description);
        candidate.food = std::move(food);
        if (replaced.contains(candidate.food.ndb)) {
            LeaveOut(candidate, kRuleReplaced, leftOut);
            continue;
        }
        candidates.push_back(std::move(candidate));
    }
    if (!reviewed.empty())
        Refuse(rules.names.string(), "NDB number " + reviewed.begin()->first + " is not a food read");
    // Naming needs the full list, since whether a name is shared depends on the other foods.
    NameAll(candidates, taken, leftOut, sharing);

    std::vector<FoodEntry> entries;
    for (const auto& candidate : candidates) {
        if (!candidate.kept) continue;
        const auto& food = candidate.food;
        FoodEntry entry;
        entry.origin = food.place;
        entry.reference = "USDA SR24 " + food.ndb;
        entry.name = candidate.name;
        // Looked up only for kept foods, so the category table needs no row for the ones left out.
        entry.category = categoryRules.CategoryOf(food.ndb, food.description);
        entry.tag = SourceTag(kSr24Tag, IsProfessionalCategory(entry.category));
        // The number of commas is the rank: "Cheese, blue" gets 1.
        entry.listRank = static_cast<int>(std::count(food.description.begin(), food.description.end(), ','));
        TakeServing(food, entry);
        ConvertNutrients(food, entry);
        CheckShippedEntry(entry);
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace fooddb
