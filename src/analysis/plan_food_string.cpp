#include <cctype>
#include <cstring>
#include <string>

#include "analysis/plan_report.h"
#include "common/text_helpers.h"
#include "nutrition/food_file_search.h"
#include "nutrition/food_record.h"
#include "nutrition/food_search.h"
#include "nutrition/nutrient_report.h"
#include "plans/plan_table.h"
#include "platform/windows.h"

namespace {
constexpr std::size_t kFoodNameBlanks = 1;
constexpr std::size_t kFoundRecordMin = 40;
constexpr std::size_t kRecordRoom = kFoodStringSize - 3;  // CR, LF and the terminator
constexpr int kDecimals = 3;

// Adds the servings of one row to gFoodValues; a food that cannot be found again adds nothing.
void AddRowFood(int row) {
    std::string name = UpperCase(NameBeforeLastBracket(gPlan.rowText[row], kFoodNameBlanks));
    const std::string caption = name;
    SearchFoods(name, ExactName);
    const std::string_view record = FoodStringView();
    if (record.size() < kFoundRecordMin) {
        MessageBox(HWND{}, "Unable to find a food listed in the PLAN!", caption, MB_ICONEXCLAMATION | MB_TASKMODAL);
        return;
    }
    const float grams = ParseGramWeight(record);
    float servings = 0.0f;
    for (int day = 0; day < (IsDayPlan(gPlanKind) ? 1 : kPlanDays); ++day) servings += PlanAmount(row, day);
    NutrientValues values;
    ParseFoodValues(record, values);
    gFoodValues[0] += values[0] * servings;
    for (int n = 1; n < kNutrientCount; ++n) gFoodValues[n] += values[n] * servings * grams / 100.0;
}

// "%2.3f" for every value; should a plan's values be too wide for the record, fewer decimals,
// so that no value is lost off its end.
void BuildPlanRecord() {
    std::string record;
    for (int decimals = kDecimals; decimals >= 0; --decimals) {
        record = "#####,DRUV,PLAN,1";
        for (float value : gFoodValues) record += FormatText(",%2.*f", decimals, value);
        if (record.size() <= kRecordRoom) break;
    }
    CopyInto(gFoodString, UpperCase(record.substr(0, kRecordRoom)) + "\r\n");
}
}  // namespace

int PlanToFoodString(int headingFlag) {
    gFoodValues.fill(0.0f);
    {
        const FoodFileSearch lookups;  // every row's lookup in one look at the food files
        for (int row = 0; row < gPlan.rowCount; ++row) AddRowFood(row);
    }
    if (gFoodValues[0] > 0.0f) {
        for (int n = 1; n < kNutrientCount; ++n) gFoodValues[n] *= 100.0 / gFoodValues[0];
    }
    if (gPlanKind == WeekMealPlan) {
        for (int n = 1; n < kNutrientCount; ++n) gFoodValues[n] /= 7.0;
    }
    BuildPlanRecord();
    return NutrientsToBuffer(headingFlag);
}
