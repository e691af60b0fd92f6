// The report view of the main window: a report shown under a header band with its buttons, in
// place of the menu.
#pragma once

#include "common/report_kind.h"
#include "platform/win_types.h"

// At the main window's creation: the metrics of its font and the four report buttons, hidden.
void CreateReportView(HWND window);
// Called once gReport and both titles are filled. `mode` is 1101 (graphic) or 1102 (text).
void EnterReportView(int mode, ReportKind kind);
// "Graphic Report" (1101) or "Text Report" (1102): that mode from the top and the left.
void ShowReportMode(int mode);
// "Done": the empty window with the menu, and the Food Search dialog again when the report came
// from it.
void LeaveReportView();
// After a dialog has covered the window: the ranges again for the stored size, and a repaint.
void RefreshReportView();
