// The weight analysis of the Analysis menu: planned intake against planned expenditure, for the
// day's saved plans (command 28) or a week meal plan and a week exercise plan the user picks (29).
#pragma once

#include "platform/win_types.h"

constexpr int kWeightAnalysisCancelled = 2;

// Fills gReport, both titles and the day totals, the plan dialogs owned by `window`; answers kWeightAnalysisCancelled when a plan
// was not chosen or the day's plan is missing, 0 otherwise.
int WeightAnalysis(HWND window, UINT command);
// The menu commands: the analysis, then the day's as text, the week's as its graph.
void AnalyseWeightGoals(HWND window, UINT command);
