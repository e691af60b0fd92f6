// What the main window has on view, and the two titles of the report shown.
#pragma once

#include <cstdint>

#include "common/report_kind.h"
#include "platform/win_types.h"

constexpr int kReportTitleSize = 50;

// gViewMode holds the number of the report button: 1100 nothing, 1101 graphic, 1102 text.
extern int gViewMode;
extern ReportKind gReportKind;
extern int gReturnToFoodSearch;
extern char gReportTitle[kReportTitleSize];
extern char gReportSubtitle[kReportTitleSize];

// The client size of the last size change that had both a width and a height.
extern int gClientWidth;
extern int gClientHeight;
// The header band on top holds the buttons and the titles and never scrolls.
constexpr int kHeaderBandLines = 3;
// The part of the client area under the header band, the only part that scrolls.
extern RECT gScrollRect;
// In lines; horizontally in characters (text) or graph columns (graphic). Never below 0.
extern std::int16_t gVScrollPos;
extern std::int16_t gVScrollMax;
extern std::int16_t gHScrollPos;
extern std::int16_t gHScrollMax;

// The empty view: nothing shown, no titles, nothing scrolled.
void ResetReportViewState();
