/*
 * Asks for the name of a new week plan and puts it into gPlan.name once it is found free. A
 * refused name keeps the dialog open for another try. Accepting only reserves the name in memory;
 * the file is not written here.
 */
#include <span>
#include <string>

#include "common/dialog_fields.h"
#include "common/text_helpers.h"
#include "nutrition/food_record.h"
#include "plans/plan_files.h"
#include "plans/plan_name_dialogs.h"
#include "platform/windows.h"

namespace {
constexpr int kNameField = 700;
// The last place of the stored name belongs to its terminator, and the edit field is limited to
// the same length.
constexpr int kNameMax = kPlanNameSize - 1;
constexpr std::size_t kNameMin = 2;

// The name is checked as it will be stored: typed with a comma, it must not replace the plan
// stored with a slash in its place.
void AcceptName(HWND dialog) {
    const std::string typed = GetDlgItemText(dialog, kNameField);
    if (RefusedStoredText(dialog, kNameField, typed, kNameMax, "plan name")) {
        return;
    }
    char stored[kPlanNameSize];
    CopyInto(stored, typed);
    SanitiseField(std::span<char>(stored, sizeof stored));
    // The lookup uses the sanitised copy, while the length is that of the text as typed.
    if (typed.size() < kNameMin || PlanNameIsFree(stored) == 0) {
        MessageBox(dialog, "Plan already exists.", typed, MB_ICONEXCLAMATION | MB_TASKMODAL);
        SetDlgItemText(dialog, kNameField, "");
        SetFocus(GetDlgItem(dialog, kNameField));
        return;
    }
    CopyInto(gPlan.name, stored);
    // The name is noted before the dialog closes, so that a later SavePlan can tell whether a plan
    // of that name has appeared since.
    NotePlanNamed(stored);
    EndDialog(dialog, IDOK);
}
}  // namespace

BOOL PLANNEWNAMEDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
    case WM_INITDIALOG: Edit_LimitText(GetDlgItem(dialog, kNameField), kNameMax); return TRUE;
    case WM_COMMAND:
        switch (GET_WM_COMMAND_ID(wParam)) {
        case IDOK: AcceptName(dialog); return TRUE;
        case IDCANCEL:
            gPlan.name[0] = '\0';
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        default: return FALSE;
        }
    default: return FALSE;
    }
}
