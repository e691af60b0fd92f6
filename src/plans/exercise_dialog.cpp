/*
 * Lists the exercises in one of two orders and turns the selected ones into rows of gPlan. Row i
 * of the list box stands for gExerciseList[i], so the array is loaded and the box refilled
 * together whenever the order changes. Adding closes the dialog, even when the plan filled up on
 * the way.
 */
#include "plans/exercise_dialog.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "common/error_box.h"
#include "common/record_bytes.h"
#include "common/text_helpers.h"
#include "plans/plan_table.h"
#include "platform/windows.h"

namespace {
constexpr int kExerciseListBox = 210;
constexpr int kAddButton = 215;

void FillExerciseList(HWND dialog, int order) {
    CheckRadioButton(dialog, kExerciseOrderAlphabetical, kExerciseOrderNumerical, order);
    LoadExerciseList(order);
    HWND list = GetDlgItem(dialog, kExerciseListBox);
    SetWindowRedraw(list, FALSE);
    ListBox_ResetContent(list);
    for (const ExerciseEntry& entry : gExerciseList) {
        // Below zero covers both list box errors, LB_ERR and LB_ERRSPACE.
        if (ListBox_AddString(list, ExerciseListLine(entry)) < 0) {
            ShowError("Error filling EXERCISE LIST", dialog);
            break;
        }
    }
    SetWindowRedraw(list, TRUE);
}

bool PlanHasRowFor(std::string_view name) {
    for (int row = 0; row < gPlan.rowCount; ++row) {
        // Compares only the start of the row, because the row text is built from the name and the
        // calories per minute.
        if (std::string_view(gPlan.rowText[row]).starts_with(name)) return true;
    }
    return false;
}

void AddChosenExercises(HWND dialog) {
    HWND list = GetDlgItem(dialog, kExerciseListBox);
    // A box cut short by a failed add holds fewer rows than the array, and a count of -1 on error
    // makes the loop run zero times.
    const int listed = std::min(ListBox_GetCount(list), kExerciseCount);
    for (int i = 0; i < listed; ++i) {
        // GetSel answers -1 on error, hence the test for above zero. Exercises added before the
        // plan is full stay in it.
        if (ListBox_GetSel(list, i) > 0 && AddExerciseToPlan(gExerciseList[i]) == AddAnswer::Full) {
            ShowError("Plan is full. Can't add new exercises.", dialog);
            break;
        }
    }
}
}  // namespace

AddAnswer AddExerciseToPlan(const ExerciseEntry& entry) {
    // Tested before the search for duplicates, so a full plan answers Full even for an exercise it
    // already has.
    if (gPlan.rowCount >= kPlanRowsFilled) return AddAnswer::Full;
    const std::string_view name = StoredText(entry.name);
    // A repeated exercise counts as done, which lets the caller go on with the rest of the
    // selection.
    if (PlanHasRowFor(name)) return AddAnswer::Done;
    const int row = gPlan.rowCount;
    BlankPlanRow(gPlan, row);
    CopyInto(gPlan.rowText[row], ExerciseRowText(name, CaloriesPerMinute(entry.rate)));
    // Raised last, so the row is counted only once it is blanked and its text is in place.
    ++gPlan.rowCount;
    return AddAnswer::Done;
}

BOOL EXERCISESEARCHDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
    case WM_INITDIALOG: FillExerciseList(dialog, kExerciseOrderAlphabetical); return TRUE;
    case WM_COMMAND:
        switch (GET_WM_COMMAND_ID(wParam)) {
        case kExerciseOrderAlphabetical:
        // The button's command number is itself the order handed to the loader.
        case kExerciseOrderNumerical: FillExerciseList(dialog, GET_WM_COMMAND_ID(wParam)); return TRUE;
        case kAddButton:
            AddChosenExercises(dialog);
            EndDialog(dialog, kAddButton);
            return TRUE;
        case IDOK:
        case IDCANCEL: EndDialog(dialog, GET_WM_COMMAND_ID(wParam)); return TRUE;
        default: return FALSE;
        }
    default: return FALSE;
    }
}
