// USERWEIGHTGOALSDIALOGPROC: the targets and the weekly weight change goal of the current user.
#include <string>
#include <string_view>

#include "common/dialog_fields.h"
#include "common/error_box.h"
#include "common/text_helpers.h"
#include "platform/windows.h"
#include "user/energy_targets.h"
#include "user/user_record.h"
#include "user/weight_goals.h"

namespace {
constexpr int kGoalField = 820;
constexpr int kIntakeField = 821;
constexpr int kExpenditureField = 822;
constexpr int kRecommendedText = 825;
constexpr int kRestingText = 826;
constexpr int kAutocalcBox = 827;
constexpr int kOkButton = 190;
constexpr int kCalorieFieldLimit = 4;

// Only while the dialog is open.
WeightGoals workingGoals;
// Decides whether the figures are derived from one another or taken as typed. The check box only
// mirrors it, so the two are changed together.
bool autocalcOn = false;

void ShowNumber(HWND dialog, int id, int value) { SetDlgItemText(dialog, id, FormatText("%d", value)); }

// Each message names the figure it is about; the focus goes back to that figure's field.
int FieldOfMessage(std::string_view text) {
    // Matches the opening words of the messages here and of those from OutOfRangeEntry; a reworded
    // calorie message would send the focus to the goal field, the fallback.
    if (text.starts_with("Calories consumed")) return kIntakeField;
    if (text.starts_with("Calories expended")) return kExpenditureField;
    return kGoalField;
}

void Warn(HWND dialog, const char* text) {
    ShowInputError(text, dialog);
    SetFocus(GetDlgItem(dialog, FieldOfMessage(text)));
}

void Open(HWND dialog) {
    Edit_LimitText(GetDlgItem(dialog, kIntakeField), kCalorieFieldLimit);
    Edit_LimitText(GetDlgItem(dialog, kExpenditureField), kCalorieFieldLimit);
    std::string range;
    if (IdealWeightRange(range)) {
        SetWindowText(dialog, "WEIGHT GOALS  [Ideal Weight: " + range + " pounds]");
    }
    workingGoals = OpeningGoals();
    ShowNumber(dialog, kRecommendedText, workingGoals.recommended);
    // Shown without its fraction, as Accept also compares it: a resting rate of 1450.8 appears as
    // 1450, and an expenditure of 1450 is enough.
    ShowNumber(dialog, kRestingText, TruncateToInt(workingGoals.resting));
    ShowNumber(dialog, kIntakeField, workingGoals.intake);
    ShowNumber(dialog, kExpenditureField, workingGoals.expenditure);
    // Automatic calculation starts only when the opening figures already fit together, so targets
    // chosen independently are not recalculated. The goal field is then left blank.
    autocalcOn = GoalsAgree(workingGoals);
    SetDlgItemText(dialog, kGoalField, autocalcOn ? FormatText("%1.1f", workingGoals.goal) : std::string());
    CheckDlgButton(dialog, kAutocalcBox, autocalcOn ? 1 : 0);
}

TypedGoals ReadTyped(HWND dialog) {
    TypedGoals typed;
    typed.goal = ReadNumberField(dialog, kGoalField, kCalorieFieldLimit);
    typed.intake = ReadNumberField(dialog, kIntakeField, kCalorieFieldLimit);
    typed.expenditure = ReadNumberField(dialog, kExpenditureField, kCalorieFieldLimit);
    return typed;
}

// Answers false, after its message, when a typed figure is out of range.
bool InRange(HWND dialog, const TypedGoals& typed, bool goalToo) {
    const char* message = OutOfRangeEntry(typed, goalToo);
    if (message) Warn(dialog, message);
    return message == nullptr;
}

// Answers false when the typed figures were refused.
bool RecalculateIfAutocalc(HWND dialog) {
    // With the calculation off nothing is read, and the answer true lets Accept go on with the
    // figures as typed.
    if (!autocalcOn) {
        return true;
    }
    TypedGoals typed = ReadTyped(dialog);
    // Only the calories are checked here; the goal is held to its limit in Accept, after it has
    // been recalculated.
    if (!InRange(dialog, typed, false)) {
        return false;
    }
    // workingGoals still holds the figures of the last round, so a field that differs from it is
    // one edited since. When both goal and intake were edited, the goal wins.
    Recalculate(workingGoals, typed);
    float goal = workingGoals.goal;
    // Writing the results back brings the fields in line with workingGoals for the next round.
    // Only a gain gets a plus sign.
    SetDlgItemText(dialog, kGoalField, goal > 0.0f ? FormatText("+%1.1f", goal) : FormatText("%1.1f", goal));
    ShowNumber(dialog, kIntakeField, workingGoals.intake);
    ShowNumber(dialog, kExpenditureField, workingGoals.expenditure);
    return true;
}

void ToggleAutocalc(HWND dialog) {
    autocalcOn = !autocalcOn;
    CheckDlgButton(dialog, kAutocalcBox, autocalcOn ? 1 : 0);
    if (autocalcOn) {
        // Zeros replace the typed figures so that the round below finds a difference to follow:
        // with a working goal of 1.5, the goal field's zero is what Recalculate acts on.
        SetDlgItemText(dialog, kGoalField, "-0");
        SetDlgItemText(dialog, kIntakeField, "0");
        SetDlgItemText(dialog, kExpenditureField, "0");
    } else {
        SetDlgItemText(dialog, kGoalField, "");
    }
    EnableWindow(GetDlgItem(dialog, kGoalField), autocalcOn ? TRUE : FALSE);
    // When the calculation has just been switched off, this returns at once and leaves the
    // calories as they are.
    RecalculateIfAutocalc(dialog);
}

void Accept(HWND dialog) {
    // Read from the fields and not from workingGoals, so a calculated goal is stored as shown, to
    // one decimal: 1.26 becomes 1.3.
    const TypedGoals typed = ReadTyped(dialog);
    int intake = TruncateToInt(typed.intake);
    // The sign is judged after truncation, so -0.5 counts as 0.
    if (intake < 0) {
        Warn(dialog, "Calories consumed must be > 0.");
        return;
    }
    if (!InRange(dialog, typed, true)) {
        return;
    }
    auto goal = static_cast<float>(typed.goal);
    int expenditure = TruncateToInt(typed.expenditure);
    if (TruncateToInt(workingGoals.resting) > expenditure) {
        Warn(dialog, "Calories expended must at least equal your metabolic resting rate.");
        return;
    }
    // gUser is written only after the last check, so a refusal leaves the earlier targets in
    // place. The calories are at most 9999 by now and fit in 16 bits.
    gUser.weightGoal = goal;
    gUser.targetIntake = static_cast<std::int16_t>(intake);
    gUser.targetExpenditure = static_cast<std::int16_t>(expenditure);
    EndDialog(dialog, kOkButton);
}
}  // namespace

BOOL USERWEIGHTGOALSDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        Open(dialog);
        return TRUE;
    }
    if (message != WM_COMMAND) {
        return FALSE;
    }
    switch (GET_WM_COMMAND_ID(wParam)) {
    // Recalculates without storing or closing, which is left to kOkButton.
    case IDOK: RecalculateIfAutocalc(dialog); return TRUE;
    case kOkButton:
        // A refused figure has had its message already, so Accept is skipped and the dialog stays
        // open.
        if (RecalculateIfAutocalc(dialog)) Accept(dialog);
        return TRUE;
    // gUser still has its earlier goals, and workingGoals needs no clearing because Open fills it
    // anew.
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
    case kAutocalcBox: ToggleAutocalc(dialog); return TRUE;
    default: return FALSE;
    }
}
