// Control numbers the week and day plan editors share.
#pragma once

constexpr int kPlanAddButton = 400;
constexpr int kPlanDeleteButton = 401;
constexpr int kPlanSaveButton = 420;
constexpr int kPlanScrollBar = 422;
constexpr int kPlanRowTextFirst = 430;  // one a visible line
constexpr int kPlanCellFirst = 470;     // week: 470 + 7 * line + day; day plans: 470 + line
constexpr int kPlanMealTotal = 521;
constexpr int kPlanDayTotalFirst = 530;  // week plans: 530 + day
constexpr int kPlanExerciseTotal = 440;
constexpr int kPlanRestingCalories = 441;
constexpr int kPlanPrintButton = 999;
constexpr int kPlanClearButton = 1003;
constexpr int kPlanCancelButton = 2;
