#include <algorithm>
#include <string>
#include <vector>

#include "common/error_box.h"
#include "common/name_list_dialog.h"
#include "plans/plan_files.h"
#include "plans/plan_name_dialogs.h"
#include "plans/plan_record_bytes.h"
#include "platform/windows.h"

namespace {
constexpr int kPlanList = 701;
constexpr int kOpenButton = 702;
constexpr int kDeleteButton = 703;

// The names in byte order; the records pass through gPlan, which keeps the last one, nameless.
void FillPlanList(HWND dialog) {
    std::vector<std::string> names;
    std::string last;
    const bool opened = WeekPlanFile().forEach([&](std::string_view record) {
        names.push_back(kPlanFormat.name(record));
        last.assign(record);
        return true;
    });
    if (!opened) return;
    if (!last.empty()) DecodePlan(RecordArray<kPlanRecordSize>(last), gPlan);
    gPlan.name[0] = '\0';
    std::sort(names.begin(), names.end());
    HWND list = GetDlgItem(dialog, kPlanList);
    SetWindowRedraw(list, FALSE);
    for (const std::string& name : names) {
        if (ListBox_AddString(list, name) < 0) {
            ShowError("Error filling PLAN LIST", dialog);
            break;
        }
    }
    SetWindowRedraw(list, TRUE);
}

void Open(HWND dialog) {
    gPlan.name[0] = '\0';
    SetWindowText(dialog, gPlanKind == WeekMealPlan ? "Open Meal Plan" : "Open Exercise Plan");
    FillPlanList(dialog);
}

void OpenSelected(HWND dialog) {
    HWND list = GetDlgItem(dialog, kPlanList);
    const int selected = ListBox_GetCurSel(list);
    if (selected >= 0) {
        const std::string name = ListBox_GetText(list, selected);
        // An open that fails on a file that opens found no such name. Only the open can tell: a look
        // before it would leave a moment for another window's delete.
        if (OpenPlan(name) != 0 && WeekPlanFile().opens()) {
            DropVanishedEntry(dialog, kPlanList, selected, name);
            return;
        }
    }
    EndDialog(dialog, kOpenButton);
}

void DeleteSelected(HWND dialog) {
    HWND list = GetDlgItem(dialog, kPlanList);
    const int selected = ListBox_GetCurSel(list);
    if (selected < 0) {
        return;
    }
    // A plan the file still holds after a failed rewrite stays in the list.
    const bool deleted = DeletePlan(ListBox_GetText(list, selected)) == 0;
    // Emptied whether or not the deletion worked, so that leaving the dialog next reports no
    // chosen plan.
    gPlan.name[0] = '\0';
    if (deleted) ListBox_DeleteString(list, selected);
}

void ActOnSelection(HWND dialog, int command) {
    switch (command) {
    case kOpenButton: OpenSelected(dialog); return;
    case kDeleteButton: DeleteSelected(dialog); return;
    default: EndDialog(dialog, IDCANCEL); return;
    }
}
}  // namespace

BOOL PLANOPENDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    static constexpr NameListDialog kNames{kPlanList, kOpenButton, kDeleteButton, Open, ActOnSelection};
    return NameListDialogMessage(kNames, dialog, message, wParam);
}
