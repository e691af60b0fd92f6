// What the week and the day plan editors share: seven visible lines over gPlan, the totals kept
// up to date as the user types, scrolling, and the Add, Delete and Print buttons. One editor is
// open at a time.
#pragma once

#include "platform/win_types.h"

// The texts and amounts of rows 0 to 6 into the visible lines.
void ShowPlanRows(HWND dialog);
// Stores the visible cells into gPlan from row `top` on and shows the totals again: all of them
// when `changedCell` is 0, otherwise the average and the day of that cell.
void RecalcPlan(HWND dialog, int top, int changedCell);

// What sets one editor apart: its caption and anything it loads first, and how gPlan is stored.
struct PlanEditorKind {
    void (*open)(HWND dialog);
    int (*save)();  // 0 once saved
};
// The messages of either editor: cells and their keys, scroll bar and buttons; Clear where the
// dialog has one.
BOOL PlanEditorMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, const PlanEditorKind& kind);

// The printed plan is written by the analysis, above this subsystem; it hands its writer in at
// start-up. Without one, Print prints nothing.
using PlanReportWriter = void (*)();
void SetPlanReportWriter(PlanReportWriter writer);
