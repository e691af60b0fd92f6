// What the main window has on view, and the two titles of the report shown.
#pragma once

constexpr int kReportTitleSize = 50;

// gViewMode holds the number of the report button: 1100 nothing, 1101 graphic, 1102 text.
extern int gViewMode;
// 0 nutrient report, 1 the day's weight analysis, 2 the week's.
extern int gReportKind;
extern int gReturnToFoodSearch;
extern char gReportTitle[kReportTitleSize];
extern char gReportSubtitle[kReportTitleSize];

// The empty view: nothing shown, no titles.
void ResetReportViewState();
