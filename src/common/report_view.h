// The report view of the main window: a report shown under a header band with its buttons, in
// place of the menu.
#pragma once

// Called once gReport and both titles are filled. `mode` is 1101 (graphic) or 1102 (text);
// `kind` 0 a nutrient report, 1 the day's weight analysis, 2 the week's.
void EnterReportView(int mode, int kind);
// "Graphic Report" (1101) or "Text Report" (1102): that mode from the top and the left.
void ShowReportMode(int mode);
// "Done": the empty window with the menu, and the Food Search dialog again when the report came
// from it.
void LeaveReportView();
// After a dialog has covered the window: the ranges again for the stored size, and a repaint.
void RefreshReportView();
