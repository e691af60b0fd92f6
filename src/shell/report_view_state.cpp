/*
 * Holds the view state as globals; ResetReportViewState restores the values they have at program
 * start.
 */
#include "shell/report_view_state.h"

#include "shell/menu_commands.h"

int gViewMode = CmdReportNothing;
int gReportKind = 0;
int gReturnToFoodSearch = 0;
char gReportTitle[kReportTitleSize];
char gReportSubtitle[kReportTitleSize];

void ResetReportViewState() {
    gViewMode = CmdReportNothing;
    gReportKind = 0;
    gReturnToFoodSearch = 0;
    gReportTitle[0] = '\0';
    gReportSubtitle[0] = '\0';
}
