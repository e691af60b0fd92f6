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

// The editor's opening once gPlan holds the plan: rows, totals, resting calories, scroll bar.
void OpenPlanEditor(HWND dialog);
// A message from the scroll bar.
void ScrollPlanEditor(HWND dialog, int code, int position);
// True when `control` is one of the editor's amount cells; the notification is then handled.
bool PlanCellNotified(HWND dialog, int control, int notification);
// Add, Delete, Print and Cancel; false for any other command.
bool PlanEditorCommand(HWND dialog, int command);
// The visible cells into gPlan and the editor's row count into gPlan.rowCount, before a save.
void StorePlanForSaving(HWND dialog);
// Clear of the day plan editor: an empty plan on view.
void ClearPlanEditor(HWND dialog);

// The printed plan is written by the analysis, above this subsystem; it hands its writer in at
// start-up. Without one, Print prints nothing.
using PlanReportWriter = void (*)();
void SetPlanReportWriter(PlanReportWriter writer);
