// The one-line food record every food file stores, its parsers, and the current food.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/nutrient_table.h"

constexpr int kFoodNameColumn = 11;  // the first 11 characters are number and source tag
constexpr int kFoodNameMax = 40;     // characters of a name that are ever taken
constexpr int kFoodLineMax = 298;    // a record with its line end
constexpr int kFoodStringSize = 300;

// The current food: one record line with its line end, or empty.
extern char gFoodString[kFoodStringSize];
// The amounts of the current food (additional food, last nutrient report, accumulators).
extern NutrientValues gFoodValues;

// gFoodString up to its terminator (or its whole size, should it have none).
std::string_view FoodStringView();

std::string ParseFoodName(std::string_view line);
// The same name as a view into the line, for readers that must not allocate.
std::string_view FoodNameView(std::string_view line);
std::string ParseServingSize(std::string_view line);
// Value 0, the weight of one serving in grams.
float ParseGramWeight(std::string_view line);
// Calories of one serving: value 1 (per 100 grams) times the gram weight / 100.
float ParseCalories(std::string_view line);

// Walks the 37 value fields after the serving size. A field ends at a comma, CR, LF or the end
// of the text; the walk continues after that character.
class FoodFieldWalk {
public:
    explicit FoodFieldWalk(std::string_view line);
    // The next field's text; empty once the line is used up.
    std::string_view next();

private:
    std::string_view line_;
    std::size_t position_;
};

// One value field, or no value for "?" and for a figure no food holds, either way (1e999, 3.4e38):
// such a figure would turn a report's amounts and a plan's totals into infinities.
std::optional<float> FoodValue(std::string_view field);

// The 37 values of a record, each field converted; missing fields and no value give 0.
void ParseFoodValues(std::string_view line, NutrientValues& out);

// In place: ',' -> '/', '[' -> '(', ']' -> ')', up to the terminator or the end of the buffer.
void SanitiseField(std::span<char> text);
