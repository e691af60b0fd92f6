/*
 * Defines the state that painting, scrolling and mode changes share, starting as an empty view.
 * The reset restores the variables alone; window, buttons and scroll bars are not touched.
 */
#include "common/report_view_state.h"

#include "common/menu_commands.h"

int gViewMode = CmdReportNothing;
ReportKind gReportKind = ReportKind::Nutrient;
int gReturnToFoodSearch = 0;
char gReportTitle[kReportTitleSize];
char gReportSubtitle[kReportTitleSize];
int gClientWidth = 0;
int gClientHeight = 0;
RECT gScrollRect;
std::int16_t gVScrollPos = 0;
std::int16_t gVScrollMax = 0;
std::int16_t gHScrollPos = 0;
std::int16_t gHScrollMax = 0;

void ResetReportViewState() {
    gViewMode = CmdReportNothing;
    gReportKind = ReportKind::Nutrient;
    gReturnToFoodSearch = 0;
    // Ending the text at its first character is enough, as StoredText stops there.
    gReportTitle[0] = '\0';
    gReportSubtitle[0] = '\0';
    gClientWidth = 0;
    gClientHeight = 0;
    gScrollRect = RECT{};
    gVScrollPos = 0;
    gVScrollMax = 0;
    gHScrollPos = 0;
    gHScrollMax = 0;
}
