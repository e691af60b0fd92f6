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

// Adds the servings of one row to gFoodValues; a food that cannot be found again adds nothing
// and answers false.
bool AddRowFood(int row, std::string& name) {
    name = UpperCase(NameBeforeLastBracket(gPlan.rowText[row], kFoodNameBlanks));
    std::string searched = name;
    SearchFoods(searched, ExactName);
    const std::string_view record = FoodStringView();
    if (record.size() < kFoundRecordMin) {
        return false;
    }
    const float grams = ParseGramWeight(record);
    float servings = 0.0f;
    for (int day = 0; day < (IsDayPlan(gPlanKind) ? 1 : kPlanDays); ++day) servings += PlanAmount(row, day);
    NutrientValues values;
    ParseFoodValues(record, values);
    gFoodValues[0] += values[0] * servings;
    for (int n = 1; n < kNutrientCount; ++n) gFoodValues[n] += values[n] * servings * grams / 100.0;
    return true;
}

// One box for all the foods a damaged or outdated plan lists but the food files lack, not one per row.
void ShowMissingFoods(int missing, const std::string& firstName) {
    if (missing == 1) {
        MessageBox(HWND{}, "Unable to find a food listed in the PLAN!", firstName, MB_ICONEXCLAMATION | MB_TASKMODAL);
    } else if (missing > 1) {
        MessageBox(HWND{}, FormatText("Unable to find %d foods listed in the PLAN!", missing), "Quorvin ERROR",
                   MB_ICONEXCLAMATION | MB_TASKMODAL);
    }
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
    int missing = 0;
    std::string firstMissing;
    {
        const FoodFileSearch lookups;  // every row's lookup in one look at the food files
        std::string name;
        for (int row = 0; row < gPlan.rowCount; ++row) {
            if (AddRowFood(row, name)) continue;
            if (missing++ == 0) firstMissing = name;
        }
    }
    ShowMissingFoods(missing, firstMissing);
    if (gFoodValues[0] > 0.0f) {
        for (int n = 1; n < kNutrientCount; ++n) gFoodValues[n] *= 100.0 / gFoodValues[0];
    }
    if (gPlanKind == WeekMealPlan) {
        for (int n = 1; n < kNutrientCount; ++n) gFoodValues[n] /= 7.0;
    }
    BuildPlanRecord();
    return NutrientsToBuffer(headingFlag);
}
