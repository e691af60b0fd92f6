#include "addfoods/new_food_file.h"

#include <cctype>
#include <cstdio>
#include <optional>

#include "addfoods/new_food.h"
#include "common/error_box.h"
#include "common/record_baseline.h"
#include "common/record_file.h"
#include "common/save_failure.h"
#include "common/status.h"
#include "common/stored_numbers.h"
#include "common/text_helpers.h"
#include "nutrition/food_file_search.h"
#include "nutrition/food_files.h"
#include "nutrition/food_line_reader.h"
#include "nutrition/food_line_store.h"
#include "nutrition/food_record.h"
#include "platform/win_types.h"
#include "platform/windows.h"

RecordBaseline gOpenedNewFood;

namespace {
constexpr std::size_t kShortestRecord = 40;
// Leaves one character of gNewFood.servingSize for the terminator.
constexpr std::size_t kServingTaken = kNewFoodServingSize - 1;

std::string Sanitised(std::string_view text) {
    std::string copy(text);
    SanitiseField(copy);
    return copy;
}

// The text after the third comma up to the next one.
std::string_view ServingSizeField(std::string_view line) {
    // In "99999,USER,PIE,1 cup,..." the third comma is at index 14, so `at` ends as 15 and the
    // result is "1 cup". A line with fewer than three commas gives an empty view; without a fourth
    // comma the rest of the line is taken.
    std::size_t at = 0;
    for (int comma = 0; comma < 3; ++comma) {
        at = line.find(',', at);
        if (at == std::string_view::npos) return {};
        ++at;
    }
    return line.substr(at, line.find(',', at) - at).substr(0, kServingTaken);
}

// A stored value as the program writes it: empty, "?" for no value, or digits (with a sign or a
// point before them).
bool ReadsAsFigure(std::string_view field) {
    if (field.empty() || field == "?") return true;
    const std::size_t digit = field.find_first_not_of("-.");
    return digit != std::string_view::npos && digit <= 2 && field[digit] >= '0' && field[digit] <= '9';
}

void TakeValues(std::string_view line) {
    FoodFieldWalk walk(line);
    for (int index = 0; index < kNutrientCount; ++index) {
        const std::string_view field = walk.next();
        // Only what the dialog takes; any other figure (1e999) or a word ("nan", which would read
        // as 0 but show as itself) is no value, kept as "?".
        const std::optional<double> value =
            ReadsAsFigure(field) ? StoredNumber(field, 0.0, kMostFoodValue) : std::nullopt;
        gFoodValues[index] = static_cast<float>(value.value_or(0.0));
        // A longer text would not leave room for the others in a line; it is written anew.
        if (!value) {
            CopyInto(gNewFood.storedValue[index], "?");
        } else if (field.size() < kStoredValueSize) {
            CopyInto(gNewFood.storedValue[index], field);
        }
    }
}

RecordFile NewFoodFile() { return RecordFile(kNewFoodFileName, kFoodLineFormat); }

int Refuse(std::string_view message) {
    ShowError(message);
    return kStatusFailed;
}
}  // namespace

bool NewFoodNameIsFree(std::string_view name) { return !NewFoodFile().find(UpperCase(Sanitised(name))); }

bool NewFoodIsStored(std::string_view name) { return NewFoodFile().find(name).has_value(); }

void NoteNewFoodNamed(std::string_view name) { gOpenedNewFood.take(NewFoodFile(), UpperCase(Sanitised(name))); }

int Open_NewFood(std::string_view name) {
    if (!NewFoodFile().opens()) return Refuse(kNoNewFoodsMessage);
    ClearNewFood();
    const std::optional<std::string> line = NewFoodFile().find(name);
    if (!line) return kStatusFailed;
    gOpenedNewFood.set(NewFoodFile(), name, *line);
    const std::string found(CutAtNul(*line));
    CopyInto(gNewFood.name, ParseFoodName(found));
    if (found.size() < kShortestRecord) return Refuse("Empty wholeString in Open_NewFood()");
    CopyInto(gNewFood.servingSize, ServingSizeField(found));
    TakeValues(found);
    return 0;
}

int DeleteNewFood(std::string name) {
    name = UpperCase(std::move(name));
    const RewriteStatus status = RemoveFoodLines(kNewFoodFileName, name);
    return ReportRewrite(status, "Error opening new foods database.");
}

std::string NewFoodLine() {
    SanitiseField(gNewFood.servingSize);
    SanitiseField(gNewFood.name);
    // A food "pie" with the serving "1 cup" starts as "99999,USER,PIE,1 CUP", and one comma and
    // value follow for each nutrient index.
    std::string line = UpperCase(std::string("99999,USER,") + gNewFood.name + "," + gNewFood.servingSize);
    for (int index = 0; index < kNutrientCount; ++index) {
        const char* kept = gNewFood.storedValue[index];
        line += ',';
        line += kept[0] != '\0' ? UpperCase(kept) : StoredFoodValue(gFoodValues[index]);
    }
    return line + "\r\n";
}

int SaveNewFood() {
    const std::string line = NewFoodLine();
    // Values a damaged file held can be too long to be written back as one line.
    if (line.size() > kFoodLineMax) {
        ShowInputError(kValueRangeMessage);
        return kStatusFailed;
    }
    const std::string name = ParseFoodName(line);
    CopyInto(gFoodString, line);
    NoteFoodFileWritten();
    // Every namesake is replaced: readers find only the first.
    const RewriteStatus status = gOpenedNewFood.save(NewFoodFile(), name, line, LaterNamesakes::Replaced);
    return ReportRewrite(status, "Error opening ADDITIONAL FOODS file.");
}
