/*
 * Shows gUser in the information dialog, takes the entries back into it and then stores, prints or
 * refines the profile. The three action buttons pass through the same validation first, so weight
 * goals, saving and printing work on figures already in gUser. A snapshot of the entries taken at
 * opening is compared on Cancel to decide whether to ask before discarding. A cancelled dialog is
 * reported through gUser itself, by an empty name and the no-user age, while Done closes the
 * dialog only once the record is stored.
 */
#include "user/user_dialog.h"

#include <string>

#include "common/dialog_fields.h"
#include "common/dialogs.h"
#include "common/discard_changes.h"
#include "common/error_box.h"
#include "common/printing.h"
#include "common/text_helpers.h"
#include "platform/windows.h"
#include "user/energy_targets.h"
#include "user/options.h"
#include "user/rda_systems.h"
#include "user/user_file.h"
#include "user/user_record.h"

namespace {
constexpr int kNameField = 199;
constexpr int kAgeField = 160;
constexpr int kHeightField = 161;
constexpr int kWeightField = 162;
constexpr int kFactorField = 192;
constexpr int kWeightGoalsButton = 191;
constexpr int kPrintButton = 999;
constexpr int kDoneButton = 190;
constexpr int kNumberReadLength = 3;

// Button ids in a group run in the order of the stored values, so an id minus the first one is the
// value: 171 in the frame group is 1, medium. Both showing and reading depend on this.
struct RadioGroup {
    int first;
    int last;
};
constexpr RadioGroup kCategoryGroup{102, 106};
constexpr RadioGroup kFrameSizeGroup{170, 172};
constexpr RadioGroup kActivityGroup{180, 183};
constexpr RadioGroup kRadioGroups[] = {kCategoryGroup, kFrameSizeGroup, kActivityGroup};

// A measurement typed in: missing (0) and range messages, bounds inclusive.
struct MeasureCheck {
    int field;
    float UserRecord::*value;
    float low;
    float high;
    const char* missing;
    const char* outOfRange;
};
// ShowUser and AcceptEntries both loop over this table, and its order decides which of several
// wrong entries is reported first.
constexpr MeasureCheck kMeasureChecks[] = {
    {kAgeField, &UserRecord::age, 11.0f, 150.0f, "Type in your Age.", "Age must be between 11 and 150 years."},
    {kHeightField, &UserRecord::height, 12.0f, 99.0f, "Type in your height.",
     "Height must be between 12 and 99 inches."},
    {kWeightField, &UserRecord::weight, 10.0f, 999.0f, "Type in your weight.",
     "Weight must be between 10 and 999 pounds."},
};
constexpr int kFactorLow = 1;
constexpr int kFactorHigh = 99;

void ShowChoice(HWND dialog, RadioGroup group, int value) {
    // A value outside the group falls to the last button: frame size 1 checks 171, while 7 checks
    // 172.
    int button = value >= 0 && value <= group.last - group.first ? group.first + value : group.last;
    CheckRadioButton(dialog, group.first, group.last, button);
}

// The place in the group of the first checked button among first..last, or -1.
int FirstChecked(HWND dialog, int first, int last) {
    for (int id = first; id <= last; ++id) {
        if (IsDlgButtonChecked(dialog, id)) return id - first;
    }
    return -1;
}

void ShowUser(HWND dialog) {
    Edit_LimitText(GetDlgItem(dialog, kNameField), kUserNameSize - 1);
    SetDlgItemText(dialog, kNameField, gUser.name);
    // A reset profile leaves the number fields unfilled and starts from default choices. Without
    // this branch its category of -1 would fall to the last button in ShowChoice.
    if (gUser.category == CategoryReset) {
        CheckRadioButton(dialog, kCategoryGroup.first, kCategoryGroup.last, kCategoryGroup.first + CategoryMale);
        CheckRadioButton(dialog, kFrameSizeGroup.first, kFrameSizeGroup.last, kFrameSizeGroup.first + FrameMedium);
        CheckRadioButton(dialog, kActivityGroup.first, kActivityGroup.last, kActivityGroup.first + ActivityLight);
        return;
    }
    for (const MeasureCheck& check : kMeasureChecks) {
        SetDlgItemText(dialog, check.field, FormatText("%d", TruncateToInt(gUser.*check.value)));
    }
    SetDlgItemText(dialog, kFactorField, FormatText("%d", gUser.metabolicFactor));
    ShowChoice(dialog, kCategoryGroup, gUser.category);
    ShowChoice(dialog, kFrameSizeGroup, gUser.frameSize);
    ShowChoice(dialog, kActivityGroup, gUser.activity);
}

void ReadChoices(HWND dialog) {
    // The last frame and activity buttons are not asked: when none before them is checked, the
    // last is taken as the choice. The category falls back to the first button instead and is
    // searched from female on, so button 104 is place 1 counted from 103 and gives 1 + 1 = 2,
    // pregnant.
    int frame = FirstChecked(dialog, kFrameSizeGroup.first, kFrameSizeGroup.last - 1);
    gUser.frameSize = static_cast<std::int16_t>(frame >= 0 ? frame : FrameLarge);
    int activity = FirstChecked(dialog, kActivityGroup.first, kActivityGroup.last - 1);
    gUser.activity = static_cast<std::int16_t>(activity >= 0 ? activity : ActivityVigorous);
    int female = FirstChecked(dialog, kCategoryGroup.first + CategoryFemale, kCategoryGroup.last);
    gUser.category = static_cast<std::int16_t>(female >= 0 ? CategoryFemale + female : CategoryMale);
}

// After the message the focus is back in the field it is about.
bool Reject(HWND dialog, int field, const char* message) {
    ShowInputError(message, dialog);
    SetFocus(GetDlgItem(dialog, field));
    return false;
}

// Each value is in gUser the moment it is read, accepted or not.
bool AcceptEntries(HWND dialog) {
    ReadChoices(dialog);
    // The text is also read in full, because the copy in gUser.name is cut to 39 characters by its
    // buffer and the check below is given what was really typed.
    const std::string typedName = GetDlgItemText(dialog, kNameField);
    GetDlgItemText(dialog, kNameField, gUser.name, kUserNameSize);
    if (gUser.name[0] == '\0') {
        return Reject(dialog, kNameField, "First type in a user name.");
    }
    if (RefusedStoredText(dialog, kNameField, typedName, kUserNameSize - 1, "user name")) {
        return false;
    }
    for (const MeasureCheck& check : kMeasureChecks) {
        float& value = gUser.*check.value;
        value = static_cast<float>(ReadNumberField(dialog, check.field, kNumberReadLength));
        // Zero lies below each low bound too, so this test has to come first for the missing
        // message to appear.
        if (value == 0.0f) return Reject(dialog, check.field, check.missing);
        if (!(value >= check.low && value <= check.high)) return Reject(dialog, check.field, check.outOfRange);
    }
    const double factor = ReadNumberField(dialog, kFactorField, kNumberReadLength);
    gUser.metabolicFactor = static_cast<std::int16_t>(TruncateToInt(factor));
    // The range is tested after truncation, so an entry of 0.5 counts as 0 and is refused.
    if (gUser.metabolicFactor < kFactorLow || gUser.metabolicFactor > kFactorHigh) {
        return Reject(dialog, kFactorField,
                      "Your personal metabolic rate factor must be between 1 and 99 (50 is typical).");
    }
    // A factor of 50 gives 1.0 * 0.007 + 0.014 = 0.021; the ends of the range give 0.01414 for 1
    // and 0.02786 for 99. The coefficient changes only when all entries have passed, unlike gUser,
    // which may already hold refused ones.
    gMetabolicCoefficient = static_cast<float>(gUser.metabolicFactor / 50.0 * 0.007 + 0.014);
    return true;
}

// What the person can change in the dialog, as one text, and the goals the Weight Goals dialog set.
std::string ShownEntries(HWND dialog) {
    std::string entries;
    for (int field : {kNameField, kAgeField, kHeightField, kWeightField, kFactorField}) {
        // The line break keeps neighbouring fields apart: without it, 1 followed by 23 would look
        // the same as 12 followed by 3.
        entries += GetDlgItemText(dialog, field) + '\n';
    }
    for (RadioGroup group : kRadioGroups)
        entries += std::to_string(FirstChecked(dialog, group.first, group.last)) + ' ';
    // These figures have no field in this dialog; with them in the text, Cancel also asks after a
    // change that was made only in the Weight Goals dialog.
    entries += FormatText("%g %d %d", gUser.weightGoal, gUser.targetIntake, gUser.targetExpenditure);
    return entries;
}

std::string openedEntries;

// Entries changed since the dialog opened are only thrown away on a Yes.
void Cancel(HWND dialog) {
    if (ShownEntries(dialog) != openedEntries) {
        const std::string typed = GetDlgItemText(dialog, kNameField);
        if (!ConfirmDiscard(dialog, typed.empty() ? "the new user" : typed)) return;
    }
    // OpenOrCreateUser tests for the empty name once the dialog has closed. It has to be emptied
    // even when the typed fields are blank, since an earlier button press may have read a valid
    // name into gUser.
    gUser.name[0] = '\0';
    gUser.age = kAgeNoUser;
    EndDialog(dialog, IDCANCEL);
}

void CheckRadio(HWND dialog, int id) {
    for (RadioGroup group : kRadioGroups) {
        // An id outside the three groups matches nothing, so notifications from the edit fields
        // pass through without effect.
        if (id >= group.first && id <= group.last) CheckRadioButton(dialog, group.first, group.last, id);
    }
}

void RunCommand(HWND dialog, int command) {
    // The weight goals, the record and the report all start from gUser, so none of them runs on
    // refused entries; the dialog stays open with the focus on the field to correct.
    if (!AcceptEntries(dialog)) {
        return;
    }
    switch (command) {
    case kWeightGoalsButton: OpenDialog("WEIGHT_GOALS", USERWEIGHTGOALSDIALOGPROC, dialog); break;
    case kDoneButton:
        // Closing would show the user as current although nothing was stored.
        if (SaveUser() == 0) EndDialog(dialog, kDoneButton);
        break;
    default:
        // For Personal nothing is loaded: the table in memory is printed.
        LoadRdaSystem(gOptions.rdaSystem);
        // The report takes its allowances from gRdas, which is why the table is loaded before it.
        // Printing leaves the dialog open and stores nothing.
        UserReport();
        PrintBuffer(dialog);
        break;
    }
}
}  // namespace

BOOL USERDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
    case WM_INITDIALOG:
        ShowUser(dialog);
        // Taken after ShowUser has filled the controls, so the values put there at opening do not
        // count as changes.
        openedEntries = ShownEntries(dialog);
        return TRUE;
    case WM_COMMAND: {
        int command = GET_WM_COMMAND_ID(wParam);
        switch (command) {
        case IDCANCEL: Cancel(dialog); return TRUE;
        case kWeightGoalsButton:
        case kPrintButton:
        case kDoneButton: RunCommand(dialog, command); return TRUE;
        default: CheckRadio(dialog, command); return TRUE;
        }
    }
    default: return FALSE;
    }
}
