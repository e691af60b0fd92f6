// The Analysis menu's meal plan commands (26 the week's, 27 the day's): the plan's report and its
// nutrients against the RDAs in the report view.
#pragma once

#include "platform/win_types.h"

void AnalyseMealPlan(HWND window, UINT command);

// Hands the plan report to the plan editors, which print it.
void ResetPlanAnalysis();
