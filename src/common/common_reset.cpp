/*
 * Puts the shared globals back to their start values and builds the nutrient table; window handles
 * are only forgotten here, so windows still open have to be destroyed by other code.
 */
#include "common/common_reset.h"

#include "common/main_window.h"
#include "common/nutrient_table.h"
#include "common/print_modality.h"
#include "common/printing.h"
#include "common/report.h"
#include "common/report_view_state.h"

void ResetCommon() {
    gReport.lineCount = 0;
    ResetReportViewState();
    gUserAbort = 0;
    gPrintDialog = HWND();
    ForgetWindowsNotedForPrinting();
    gMainWindow = HWND();
    gMainMenu = HMENU();
    gGraphicButton = gTextButton = gDoneButton = gPrintButton = HWND();
    gCharWidth = gLineHeight = gTextReportWidth = 0;
    BuildNutrientTable();
}
