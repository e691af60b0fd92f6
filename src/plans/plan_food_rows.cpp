/*
 * Appends a chosen food to gPlan as a new row and supplies that function, with its message for a
 * full plan, as the target for food choices.
 */
#include "plans/plan_food_rows.h"

#include <cstring>
#include <string>

#include "nutrition/food_record.h"
#include "plans/plan_table.h"

static_assert(kPlanRowTextSize == kFoodRowTextSize);

AddAnswer AddFoodToPlan(std::string_view entry) {
    std::string text;
    const FoodRowTable table{gPlan.rowText, gPlan.rowCount, kPlanRowsFilled, kPlanRowTextSize - 1};
    if (PrepareFoodRow(entry, table, text) == AddAnswer::Full) {
        return AddAnswer::Full;
    }
    // An empty text means there is no row to add, yet the answer is still Done.
    if (!text.empty()) {
        const int row = gPlan.rowCount;
        StoreFoodRowText(gPlan.rowText[row], text);
        std::memset(gPlan.amount[row], 0, sizeof gPlan.amount[row]);
        gPlan.unitCalories[row] = ParseCalories(FoodStringView());
        ++gPlan.rowCount;
    }
    return AddAnswer::Done;
}

FoodRowTarget PlanFoodRows() { return FoodRowTarget{AddFoodToPlan, nullptr, "Meal Plan already full."}; }
