/*
 * Carries out the commands that create or open a user and those that switch the allowance system.
 * Opening clears the allowances, lets a stored user be picked, greys menu items by age and then
 * has the information dialog confirm the user. That dialog answers through gUser: an empty name
 * means nobody was confirmed, while any other name leads to the window title, menu items and
 * allowance table being set for that user.
 */
#include "user/user_commands.h"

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
constexpr UINT kLastUserItem = CmdWeekWeightGoals;

constexpr const char* kPregnancyNote =
    "Pregnant women should consult a physician to determine their caloric intake and other nutritional needs.";
constexpr const char* kChildrenMessage = "RDA's not available for children under 16.";

void NoRdasForChildren(HWND window) {
    ClearRdas();
    MessageBox(window, kChildrenMessage, kMainWindowText, MB_OK);
}

// Items are only greyed here; UseConfirmedUser enables them again once the age is confirmed. At
// age 12 the national systems are greyed and the personal one is left as it was.
void GreyByAge() {
    if (gUser.age < kAdultAge) {
        SetMenuItemsState(CmdUseNasRdas, CmdUseBritishRdas, MF_GRAYED);
    }
    if (gUser.age < kYoungestPersonalAge) {
        SetMenuItemsState(CmdUsePersonalRdas, CmdUsePersonalRdas, MF_GRAYED);
    }
    if (gUser.age == kAgeNoSelection) {
        CheckMenuItem(gMainMenu, CmdUsePersonalRdas, MF_BYCOMMAND | MF_UNCHECKED);
        SetMenuItemsState(CmdUsePersonalRdas, CmdUsePersonalRdas, MF_GRAYED);
    }
}

void LoadRdasOfSystemInUse(HWND window) {
    // The mark follows the stored option before any loading, so it shows the chosen system even
    // when its table cannot be loaded.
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
    const bool adult = gUser.age >= kAdultAge;
    // The range relies on the order of the command numbers. At 16 or over it starts with the first
    // national system; at 14 it starts with the personal item, so the national ones stay greyed.
    SetMenuItemsState(adult ? CmdUseNasRdas : CmdUsePersonalRdas, kLastUserItem, MF_ENABLED);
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
    // The age doubles as a status here: unless it is above kAgeNoUser there is nobody to show, and
    // the information dialog is not opened.
    if (!(gUser.age > kAgeNoUser)) {
        return;
    }
    OpenDialog("UserInformation", USERDIALOGPROC, window);
    if (gUser.name[0] == '\0') {
        SetMenuItemsState(CmdUseNasRdas, kLastUserItem, MF_GRAYED);
        return;
    }
    UseConfirmedUser(window);
}

void ChooseRdaSystem(HWND window, UINT command) {
    CheckOneMenuItem(CmdUseNasRdas, CmdUsePersonalRdas, command);
    // The choice is recorded before the age is looked at, so a system picked while a child is in
    // use still applies to an adult opened later.
    gOptions.rdaSystem = static_cast<std::int16_t>(command);
    if (command == CmdUsePersonalRdas) {
        // The dialog loads the personal table itself when it opens, so nothing is loaded here, and
        // no age test applies.
        OpenDialog("RDAS", RDASDIALOGPROC, window);
    } else if (gUser.age >= kAdultAge) {
        LoadRdaSystem(static_cast<int>(command));
    } else {
        NoRdasForChildren(window);
    }
}
