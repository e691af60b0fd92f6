/*
 * Routes each listed menu or button number to the code that handles it and answers 0, while any
 * other number goes to DefWindowProc and returns its answer. The database choice, exit and help
 * are handled here. Leaving takes two steps: the exit command sends WM_CLOSE, and CloseHelpAndQuit
 * ends the message loop once the window is destroyed.
 */
#include "shell/commands.h"

#include "addfoods/addfoods_commands.h"
#include "analysis/plan_analysis.h"
#include "analysis/weight_analysis.h"
#include "common/dialogs.h"
#include "common/main_window.h"
#include "common/menu_commands.h"
#include "common/printing.h"
#include "common/report_view.h"
#include "common/rewrite.h"
#include "nutrition/food_search_dialog.h"
#include "plans/plan_commands.h"
#include "platform/windows.h"
#include "recipes/recipe_commands.h"
#include "shell/title_picture.h"
#include "user/options.h"
#include "user/options_dialog.h"
#include "user/user_commands.h"

namespace {
void ChooseDatabase(UINT command) {
    // The option holds the menu number of the checked item, so the old mark must go before the new
    // number replaces it. Choosing the same item again clears its mark and sets it back.
    CheckMenuItem(gMainMenu, static_cast<UINT>(gOptions.database), MF_BYCOMMAND | MF_UNCHECKED);
    gOptions.database = static_cast<std::int16_t>(command);
    CheckMenuItem(gMainMenu, command, MF_BYCOMMAND | MF_CHECKED);
}

void Exit(HWND window) {
    // Another running instance may be in the middle of a rewrite through the scratch file; its
    // save must not be lost, so the file is deleted only when no rewrite holds it.
    RemoveLeftoverScratchFile();
    // SendMessage returns only after the window procedure has dealt with WM_CLOSE.
    SendMessage(window, WM_CLOSE, 0, LPARAM{0});
}
}  // namespace

LRESULT HandleCommand(HWND window, UINT command, WPARAM wParam, LPARAM lParam) {
    // Runs before the switch, so it comes ahead of every command, even one the default procedure
    // gets.
    RemoveTitlePicture();
    switch (command) {
    // Commands that share a case pass their number on, so the function called can tell them apart.
    case CmdNewUser:
    case CmdOpenUser: OpenOrCreateUser(window, command); return 0;
    case CmdUseNasRdas:
    case CmdUseUsRdas:
    case CmdUseCanadianRdas:
    case CmdUseWhoRdas:
    case CmdUseAustralianRdas:
    case CmdUseBritishRdas:
    case CmdUsePersonalRdas: ChooseRdaSystem(window, command); return 0;
    case CmdSystemOptions: OpenDialog("GLOBAL_OPTIONS", GLOBALOPTIONSDIALOGPROC, window); return 0;
    case CmdUseProfessionalDatabase:
    case CmdUsePersonalDatabase: ChooseDatabase(command); return 0;
    case CmdDayExercisePlan:
    case CmdViewExerciseList:
    case CmdNewWeekExercisePlan:
    case CmdOpenWeekExercisePlan:
    case CmdDayMealPlan:
    case CmdNewWeekMealPlan:
    case CmdOpenWeekMealPlan: HandlePlanCommand(window, command); return 0;
    case CmdAnalyseWeekMealPlan:
    case CmdAnalyseDayMealPlan: AnalyseMealPlan(window, command); return 0;
    case CmdDayWeightGoals:
    case CmdWeekWeightGoals: AnalyseWeightGoals(window, command); return 0;
    case CmdViewFoods: ViewFoods(window); return 0;
    case CmdNewAdditionalFood:
    case CmdOpenAdditionalFood: HandleAddFoodsCommand(window, command); return 0;
    case CmdOpenRecipe:
    case CmdNewRecipe: HandleRecipeCommand(window, command); return 0;
    case CmdHelpIndex: WinHelp(window, kHelpFileName, HELP_INDEX, 0); return 0;
    case CmdHelpOnHelp: WinHelp(window, kHelpOnHelpFileName, HELP_INDEX, 0); return 0;
    case CmdAbout:
        MessageBox(window, kOwnershipNotice, kAboutCaption, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
        return 0;
    case CmdExit: Exit(window); return 0;
    // The command number itself is the report mode.
    case CmdReportGraphic:
    case CmdReportText: ShowReportMode(static_cast<int>(command)); return 0;
    case CmdReportDone: LeaveReportView(); return 0;
    case CmdReportPrint: PrintBuffer(window); return 0;
    default: return DefWindowProc(window, WM_COMMAND, wParam, lParam);
    }
}

void CloseHelpAndQuit(HWND window) {
    // HELP_QUIT lets Windows Help close if no other program is using it.
    WinHelp(window, kHelpFileName, HELP_QUIT, 0);
    PostQuitMessage(0);
}
