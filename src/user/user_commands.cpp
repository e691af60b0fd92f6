/*
 * Turns the user menu commands into a profile in gUser, a loaded RDA table and matching menu
 * items. Opening or creating a user runs up to two dialogs in turn, which answer through gUser:
 * the age carries markers that say whether to go on, and an emptied name says that the information
 * dialog was cancelled. The chosen RDA system is kept in gOptions as the menu command's own
 * number, so one value both checks the menu item and picks the table.
 */
#include "user/user_commands.h"

#include <initializer_list>
#include <span>
#include <string>

#include "common/dialogs.h"
#include "common/main_window.h"
#include "common/menu_commands.h"
#include "common/menu_marks.h"
#include "platform/windows.h"
#include "user/options.h"
#include "user/rda_systems.h"
#include "user/rdas.h"
#include "user/user_dialog.h"
#include "user/user_file.h"
#include "user/user_record.h"

namespace {
constexpr float kAdultAge = 16.0f;
constexpr float kYoungestPersonalAge = 1.0f;

// The national systems need an adult; personal RDAs any age of a year or more.
constexpr UINT kNationalRdaItems[] = {CmdUseNasRdas, CmdUseUsRdas,         CmdUseCanadianRdas,
                                      CmdUseWhoRdas, CmdUseAustralianRdas, CmdUseBritishRdas};
constexpr UINT kPersonalRdaItems[] = {CmdUsePersonalRdas};
// The plans and the analyses: they stay grey until a user is open.
constexpr UINT kUserItems[] = {CmdDayExercisePlan,      CmdViewExerciseList,    CmdNewWeekExercisePlan,
                               CmdOpenWeekExercisePlan, CmdDayMealPlan,         CmdNewWeekMealPlan,
                               CmdOpenWeekMealPlan,     CmdAnalyseWeekMealPlan, CmdAnalyseDayMealPlan,
                               CmdDayWeightGoals,       CmdWeekWeightGoals};

constexpr const char* kPregnancyNote =
    "Pregnant women should consult a physician to determine their caloric intake and other nutritional needs.";
constexpr const char* kChildrenMessage = "RDA's not available for children under 16.";

void SetItemsState(std::initializer_list<std::span<const UINT>> groups, UINT state) {
    for (std::span<const UINT> items : groups) {
        for (UINT item : items) EnableMenuItem(gMainMenu, item, MF_BYCOMMAND | state);
    }
}

void NoRdasForChildren(HWND window) {
    // Emptying the table first keeps allowances loaded earlier, such as personal ones, from
    // standing under a national system that was refused.
    ClearRdas();
    MessageBox(window, kChildrenMessage, kMainWindowText, MB_OK);
}

void GreyByAge() {
    // Runs before the information dialog and only greys; UseConfirmedUser does the enabling. At 12
    // the national items go grey and the personal one is left alone, while a new user's 0 and the
    // negative markers grey both.
    if (gUser.age < kAdultAge) {
        SetItemsState({kNationalRdaItems}, MF_GRAYED);
    }
    if (gUser.age < kYoungestPersonalAge) {
        SetItemsState({kPersonalRdaItems}, MF_GRAYED);
    }
    if (gUser.age == kAgeNoSelection) {
        CheckMenuItem(gMainMenu, CmdUsePersonalRdas, MF_BYCOMMAND | MF_UNCHECKED);
        SetItemsState({kPersonalRdaItems}, MF_GRAYED);
    }
}

void LoadRdasOfSystemInUse(HWND window) {
    CheckOneMenuItem(CmdUseNasRdas, CmdUsePersonalRdas, static_cast<UINT>(gOptions.rdaSystem));
    if (gOptions.rdaSystem == RdaPersonal) {
        LoadPersonalRdas(window);
    } else {
        LoadRdaSystem(gOptions.rdaSystem);
    }
}

// The user the information dialog confirmed becomes the one in use.
void UseConfirmedUser(HWND window) {
    if (gUser.category == CategoryPregnant) {
        MessageBox(window, kPregnancyNote, kMainWindowText, MB_OK | MB_ICONINFORMATION);
    }
    std::string text = kMainWindowText;
    text += " [";
    text += gUser.name;
    text += "]";
    SetWindowText(window, text);
    // The age is judged again because the dialog may have changed it: a new user came in with 0
    // and both RDA groups grey, and an entry of 30 now frees the national items.
    const bool adult = gUser.age >= kAdultAge;
    if (adult) SetItemsState({kNationalRdaItems}, MF_ENABLED);
    SetItemsState({kPersonalRdaItems, kUserItems}, MF_ENABLED);
    if (adult) {
        LoadRdasOfSystemInUse(window);
    } else {
        NoRdasForChildren(window);
    }
}
}  // namespace

void OpenOrCreateUser(HWND window, UINT command) {
    if (command == CmdNewUser) {
        ResetUser();
        gUser.age = kAgeNewUser;
    }
    ClearRdas();
    if (command == CmdOpenUser) {
        OpenDialog("User_Open", USEROPENDIALOGPROC, window);
    }
    SetWindowText(window, kMainWindowText);
    GreyByAge();
    // The markers -1 and -2 stop here, with no profile to show; a new user's 0 goes on to the
    // dialog.
    if (!(gUser.age > kAgeNoUser)) {
        return;
    }
    OpenDialog("UserInformation", USERDIALOGPROC, window);
    if (gUser.name[0] == '\0') {
        SetItemsState({kNationalRdaItems, kPersonalRdaItems, kUserItems}, MF_GRAYED);
        return;
    }
    UseConfirmedUser(window);
}

void ChooseRdaSystem(HWND window, UINT command) {
    CheckOneMenuItem(CmdUseNasRdas, CmdUsePersonalRdas, command);
    // Remembered even when the age then refuses the table, so the choice takes effect when an
    // adult is next confirmed.
    gOptions.rdaSystem = static_cast<std::int16_t>(command);
    if (command == CmdUsePersonalRdas) {
        OpenDialog("RDAS", RDASDIALOGPROC, window);
    } else if (gUser.age >= kAdultAge) {
        LoadRdaSystem(static_cast<int>(command));
    } else {
        NoRdasForChildren(window);
    }
}
