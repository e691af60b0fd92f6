// The weight balance graph: each day's calorie balance and the weight change it makes, and for
// the week a bar for the total.
#pragma once

#include "common/report_graphs.h"

constexpr int kWeekDays = 7;

// Sunday first; the day's analysis uses index 0 only. They stay for every repaint until the next
// analysis.
extern float gDayIntake[kWeekDays];
extern float gDayExpenditure[kWeekDays];

// Paints the columns that meet the repainted area: one for the day's analysis, the seven days and
// the total for the week's.
void DrawWeightGraph(HDC dc, const GraphArea& area);
// The graphs of the day's and the week's weight analyses, for the report view.
void RegisterWeightGraphs();
