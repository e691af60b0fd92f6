// DELETE_MEALROW and DELETE_EXERCISEROW: rows chosen in a list leave the plan.
#pragma once

#include <array>

#include "plans/plan_table.h"
#include "platform/win_types.h"

// The rows marked go; the others close up in their order, and every row from the new count on
// is blank.
void RemovePlanRows(const std::array<bool, kPlanRows>& doomed);

BOOL PLANDELETEROWDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
