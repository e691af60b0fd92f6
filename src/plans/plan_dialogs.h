// The plan editors: MealPlan and Exercise_Plan for a week, DAYMEAL and DAYEXERCISE for the day.
#pragma once

#include "platform/win_types.h"

BOOL PLANDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL DAYPLANDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
