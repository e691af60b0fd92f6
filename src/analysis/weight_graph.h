// The weight balance graph: each day's calorie balance and the weight change it makes, and for
// the week a bar for the total.
#pragma once

#include "platform/win_types.h"

constexpr int kWeekDays = 7;

// Sunday first; the day's analysis uses index 0 only. They stay for every repaint until the next
// analysis.
extern float gDayIntake[kWeekDays];
extern float gDayExpenditure[kWeekDays];

// Paints the columns that meet `repaint`: one for the day's analysis (report kind 1), the seven
// days and the total for the week's (kind 2).
void DrawWeightGraph(HDC dc, int columnWidth, int clientWidth, int clientHeight, int top, int scrollPosition,
                     const RECT& repaint);
