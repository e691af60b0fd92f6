// The one place where the stored options are changed.
#include "user/options_dialog.h"

#include "common/dialog_fields.h"
#include "common/error_box.h"
#include "common/menu_marks.h"
#include "common/text_helpers.h"
#include "platform/windows.h"
#include "user/options.h"
#include "user/rda_systems.h"
#include "user/user_record.h"

namespace {
// The radio buttons carry the numbers of the menu commands they stand for.
constexpr int kProfessionalButton = kDatabaseProfessional;
constexpr int kPersonalButton = kDatabasePersonal;
constexpr int kFirstRdaButton = kRdaSystemNas;
constexpr int kLastRdaButton = kRdaSystemPersonal;
constexpr int kCaloriesPerPoundField = 802;
constexpr int kSaveButton = 420;
// Every whole number the field accepts, 1001 to 5999, has four digits.
constexpr int kTypedCharacters = 4;
constexpr float kAdultAge = 16.0f;

// The fraction is dropped for display: a stored 3500.5 shows as 3500, and Save reads the field's
// text back, not the stored value.
void ShowDefaults(HWND dialog) {
    CheckRadioButton(dialog, kProfessionalButton, kPersonalButton, gOptions.defaultDatabase);
    CheckRadioButton(dialog, kFirstRdaButton, kLastRdaButton, gOptions.defaultRdaSystem);
    SetDlgItemText(dialog, kCaloriesPerPoundField, FormatText("%d", TruncateToInt(gOptions.caloriesPerPound)));
}

// The two groups are checked separately, so a click in one leaves the other's mark alone. A number
// outside the database pair is taken for an RDA button, so the caller must filter first.
void CheckClickedButton(HWND dialog, int button) {
    if (button == kProfessionalButton || button == kPersonalButton) {
        CheckRadioButton(dialog, kProfessionalButton, kPersonalButton, button);
    } else {
        CheckRadioButton(dialog, kFirstRdaButton, kLastRdaButton, button);
    }
}

// If neither button is checked, the personal database is taken.
void UseCheckedDatabase(HWND dialog) {
    const bool professional = IsDlgButtonChecked(dialog, kProfessionalButton) != 0;
    gOptions.database = professional ? kDatabaseProfessional : kDatabasePersonal;
    gOptions.defaultDatabase = gOptions.database;
    CheckOneMenuItem(kDatabaseProfessional, kDatabasePersonal, static_cast<UINT>(gOptions.database));
}

// With no RDA button checked, the loop changes nothing and the menu mark is set again for the
// system already in use.
void UseCheckedRdaSystem(HWND dialog) {
    for (int button = kFirstRdaButton; button <= kLastRdaButton; ++button) {
        if (IsDlgButtonChecked(dialog, button) != 0) {
            gOptions.rdaSystem = static_cast<std::int16_t>(button);
            gOptions.defaultRdaSystem = gOptions.rdaSystem;
        }
    }
    CheckOneMenuItem(kFirstRdaButton, kLastRdaButton, static_cast<UINT>(gOptions.rdaSystem));
}

// A personal table needs only an age above 0, a national one an age of at least 16; a user of 12
// who picks a national system keeps the table in use. The null owner suppresses the message about
// falling back to the default system.
void ReloadRdas() {
    if (gOptions.rdaSystem == RdaPersonal && gUser.age > 0.0f) {
        LoadPersonalRdas(HWND{});
    } else if (gUser.age >= kAdultAge) {
        LoadRdaSystem(gOptions.rdaSystem);
    }
}

// The choices take effect even when the number is then refused.
void Save(HWND dialog) {
    UseCheckedDatabase(dialog);
    UseCheckedRdaSystem(dialog);
    ReloadRdas();
    const double caloriesPerPound = ReadNumberField(dialog, kCaloriesPerPoundField, kTypedCharacters);
    // Negating the whole range test also refuses NaN, which fails both comparisons. The limits
    // themselves are refused: 1000 fails, 1001 passes.
    if (!(caloriesPerPound > kFewestCaloriesPerPound && caloriesPerPound < kMostCaloriesPerPound)) {
        ShowInputError("Calories/pound must > 1000 AND < 6000.", dialog);
        SetFocus(GetDlgItem(dialog, kCaloriesPerPoundField));
        return;
    }
    gOptions.caloriesPerPound = static_cast<float>(caloriesPerPound);
    // After a failed write the dialog stays open, with gOptions already holding the new values.
    if (SaveOptions() == 0) EndDialog(dialog, kSaveButton);
}
}  // namespace

// Clicks only move the check marks; gOptions changes in Save alone, so cancelling before any save
// leaves the options as they were.
BOOL GLOBALOPTIONSDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
    case WM_INITDIALOG: ShowDefaults(dialog); return TRUE;
    case WM_COMMAND: {
        const int command = GET_WM_COMMAND_ID(wParam);
        if (command == kSaveButton) {
            Save(dialog);
            return TRUE;
        }
        if (command == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        if ((command >= kFirstRdaButton && command <= kLastRdaButton) || command == kProfessionalButton ||
            command == kPersonalButton) {
            CheckClickedButton(dialog, command);
            return TRUE;
        }
        return FALSE;
    }
    default: return FALSE;
    }
}
