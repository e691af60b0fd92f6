#include "nutrition/food_record.h"

#include <cstring>

#include "common/stored_numbers.h"
#include "common/text_helpers.h"

char gFoodString[kFoodStringSize];
NutrientValues gFoodValues;

namespace {
constexpr std::size_t kLastTextColumn = 69;  // neither name nor serving size reaches past it
constexpr std::size_t kNameWalkLimit = 50;   // the serving size search ends the name here
constexpr std::size_t kNumberWindow = 150;   // the single-value parsers look no further

// The text from `start` up to the next comma, at most up to column `last`.
std::string_view FieldUpToComma(std::string_view line, std::size_t start, std::size_t last) {
    if (start >= line.size()) {
        return {};
    }
    std::size_t end = start;
    while (end < line.size() && end <= last && line[end] != ',') {
        ++end;
    }
    return line.substr(start, end - start);
}

// The field after the n-th comma, within the first 150 characters, converted.
float ValueAfterComma(std::string_view line, int n) {
    std::string_view window = line.substr(0, kNumberWindow);
    std::size_t position = 0;
    for (int i = 0; i < n; ++i) {
        position = window.find(',', position);
        if (position == std::string_view::npos) {
            return 0.0f;
        }
        ++position;
    }
    std::string_view field = window.substr(position);
    return FoodValue(field.substr(0, field.find(','))).value_or(0.0f);
}

// Far beyond any food's figure, and far enough below a float's limit for the sums of a plan.
constexpr double kFoodValueLimit = 1e9;
}  // namespace

std::string_view FoodStringView() { return std::string_view(gFoodString, strnlen(gFoodString, sizeof gFoodString)); }

// The name's 40 characters end before column 69, so the field need not be walked up to it.
std::string_view FoodNameView(std::string_view line) {
    if (line.size() <= kFoodNameColumn) {
        return {};
    }
    std::string_view name = line.substr(kFoodNameColumn, kFoodNameMax);
    return name.substr(0, name.find(','));
}

std::string ParseFoodName(std::string_view line) { return std::string(FoodNameView(line)); }

std::string ParseServingSize(std::string_view line) {
    std::size_t end = kFoodNameColumn;
    while (end < line.size() && end < kNameWalkLimit && line[end] != ',') {
        ++end;
    }
    return std::string(FieldUpToComma(line, end + 1, kLastTextColumn));
}

float ParseGramWeight(std::string_view line) { return ValueAfterComma(line, 4); }

float ParseCalories(std::string_view line) { return ValueAfterComma(line, 5) * (ParseGramWeight(line) / 100.0f); }

FoodFieldWalk::FoodFieldWalk(std::string_view line) : line_(line), position_(line.size()) {
    // Past the name's comma and the serving size's comma.
    std::size_t comma = kFoodNameColumn <= line.size() ? line.find(',', kFoodNameColumn) : std::string_view::npos;
    if (comma != std::string_view::npos) {
        comma = line.find(',', comma + 1);
    }
    if (comma != std::string_view::npos) {
        position_ = comma + 1;
    }
}

std::string_view FoodFieldWalk::next() {
    if (position_ >= line_.size()) {
        return {};
    }
    std::size_t end = position_;
    while (end < line_.size() && line_[end] != ',' && line_[end] != '\r' && line_[end] != '\n') {
        ++end;
    }
    std::string_view field = line_.substr(position_, end - position_);
    position_ = end + 1;
    return field;
}

std::optional<float> FoodValue(std::string_view field) {
    if (field.starts_with('?')) return std::nullopt;
    const std::optional<double> value = StoredNumber(field, -kFoodValueLimit, kFoodValueLimit);
    if (!value) return std::nullopt;
    return static_cast<float>(*value);
}

void ParseFoodValues(std::string_view line, NutrientValues& out) {
    FoodFieldWalk walk(line);
    for (float& value : out) {
        value = FoodValue(walk.next()).value_or(0.0f);
    }
}

void SanitiseField(std::span<char> text) {
    for (char& c : text) {
        if (c == '\0') {
            return;
        }
        if (c == ',') {
            c = '/';
        } else if (c == '[') {
            c = '(';
        } else if (c == ']') {
            c = ')';
        }
    }
}
