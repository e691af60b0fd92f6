/*
 * Turns the food record in gFoodString into report lines for one serving. NutrientsToBuffer checks
 * the record, writes the heading if asked to, then walks the value fields once, each step adding a
 * line to gReport and an amount to gFoodValues.
 */
#include "nutrition/nutrient_report.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "common/error_box.h"
#include "common/nutrient_table.h"
#include "common/record_bytes.h"
#include "common/report.h"
#include "common/status.h"
#include "nutrition/food_files.h"
#include "nutrition/food_record.h"
#include "nutrition/nutrient_line.h"
#include "platform/win_types.h"
#include "user/rda_systems.h"
#include "user/rdas.h"
#include "user/user_record.h"

namespace {
constexpr std::size_t kServingSizeSearch = 280;  // the fourth comma must come within these
constexpr int kServingSizeEnd = 4;               // the comma after the serving size
constexpr std::size_t kServingSizeShown = 12;

bool HasValueFields(std::string_view record) {
    std::string_view searched = record.substr(0, kServingSizeSearch);
    return std::count(searched.begin(), searched.end(), ',') >= kServingSizeEnd;
}

void AppendHeading(std::string_view record) {
    gReport.lineCount = 0;
    std::string_view user = StoredText(gUser.name);
    // Without a user name the heading is two lines instead of three.
    if (!user.empty()) {
        ReportAppend(RdaSystemLine() + " for " + std::string(user));
    }
    ReportAppend(ParseFoodName(record) + "  [Serving size: " + ParseServingSize(record).substr(0, kServingSizeShown) +
                 "]");
    ReportAppend("");
}
}  // namespace

int NutrientsToBuffer(int headingFlag) {
    std::string_view record = FoodStringView();
    // Checked before anything is written, so a refused record, such as an empty one, leaves the
    // previous report and amounts intact.
    if (!HasValueFields(record)) {
        ShowError("Empty gFoodString in NutrientsToBuffer()");
        return kStatusFailed;
    }
    if (headingFlag == 0) {
        AppendHeading(record);
    }
    float gramWeight = ParseGramWeight(record);
    float servingCalories = ParseCalories(record);
    FoodFieldWalk position(record);
    // Index and field advance together, as each call moves position past one field; skipping or
    // reordering an index would pair the later names with the wrong amounts.
    for (int index = 0; index < kNutrientCount; ++index) {
        NutrientLine(index, gramWeight, servingCalories, NutrientTable[index].longName, NutrientTable[index].unit,
                     gRdas[index], position);
    }
    return 0;
}
