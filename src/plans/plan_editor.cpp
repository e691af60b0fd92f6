/*
 * Keeps the cells of a plan dialog and gPlan in step while the user types, scrolls, and adds or
 * deletes rows. PlanEditorMessage receives the messages: opening loads and draws the plan, a
 * change in a cell stores the visible cells and renews the totals, and keys and buttons work
 * through the same helpers. The dialog shows only the rows from editor.top on, so the visible
 * cells are stored before the view moves or the table goes to another dialog, the printer or a
 * save. The state is shared at file level and is set afresh at each opening.
 */
#include "plans/plan_editor.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "common/cell_keys.h"
#include "common/dialog_fields.h"
#include "common/dialogs.h"
#include "common/discard_changes.h"
#include "common/printing.h"
#include "common/text_helpers.h"
#include "nutrition/food_row.h"
#include "nutrition/food_search_plan_dialog.h"
#include "plans/exercise_dialog.h"
#include "plans/plan_controls.h"
#include "plans/plan_delete_dialog.h"
#include "plans/plan_food_rows.h"
#include "plans/plan_table.h"
#include "plans/plan_totals.h"
#include "platform/windows.h"
#include "user/energy_targets.h"

namespace {
constexpr int kPageMove = 6;

// top is the plan row shown on the first line, and rowCount follows gPlan.rowCount whenever rows
// come or go. recalculate is off while the code itself fills cells, because setting a cell's text
// raises EN_CHANGE just as typing does.
struct EditorState {
    int top = 0;
    int rowCount = 0;
    bool recalculate = false;
};
EditorState editor;
// The plan as the editor opened it, to tell whether Cancel would lose anything.
PlanRecord opened;
PlanReportWriter reportWriter = nullptr;

int CellsPerLine() { return IsDayPlan(gPlanKind) ? 1 : kPlanDays; }
int CellCount() { return kPlanVisibleLines * CellsPerLine(); }
int Cell(int line, int day) { return kPlanCellFirst + line * CellsPerLine() + day; }
// Ten rows on seven lines give 3, which puts the last row on the last line; seven rows or fewer
// give 0, so the view cannot move.
int LastTopRow() { return std::max(0, editor.rowCount - kPlanVisibleLines); }

// Lines past the last row are shown blank, whatever the table holds there.
void ShowRowsFrom(HWND dialog, int first) {
    for (int line = 0; line < kPlanVisibleLines; ++line) {
        const int row = first + line;
        const bool used = row < gPlan.rowCount;
        SetDlgItemText(dialog, kPlanRowTextFirst + line, used ? gPlan.rowText[row] : "");
        for (int day = 0; day < CellsPerLine(); ++day) {
            SetDlgItemText(dialog, Cell(line, day), used ? gPlan.amount[row][day] : "");
        }
    }
}

// The first three characters of each cell of a line that shows a row.
void StoreVisibleCells(HWND dialog, int top) {
    for (int line = 0; line < kPlanVisibleLines && top + line < gPlan.rowCount; ++line) {
        for (int day = 0; day < CellsPerLine(); ++day) {
            // Line and row differ by top, so top must be the row the dialog shows first at this
            // moment; any other value would write the amounts into the wrong rows.
            GetCellText(dialog, Cell(line, day), gPlan.amount[top + line][day], kPlanAmountSize);
        }
    }
}

void ShowWeekTotals(HWND dialog, int changedCell) {
    const bool meal = gPlanKind == WeekMealPlan;
    const float resting = meal ? 0.0f : RestingMetabolicRate();
    auto sum = meal ? SumMealCalories : SumExerciseCalories;
    // The resting rate counts once a day, so it is added after the division: exercise worth 2100
    // over the week with a resting rate of 1500 shows 2100 / 7 + 1500 = 1800.
    const int average = TruncateToInt(static_cast<float>(sum(0, kPlanDays - 1)) / 7.0 + resting);
    SetDlgItemInt(dialog, meal ? kPlanMealTotal : kPlanExerciseTotal, average, TRUE);
    // Cell 487 gives (487 - 470) % 7 = 3, so only control 533 is renewed beside the average. For
    // changedCell 0 the result is not used, as the loop then takes every day.
    const int onlyDay = (changedCell - kPlanCellFirst) % kPlanDays;
    for (int day = 0; day < kPlanDays; ++day) {
        if (changedCell == 0 || day == onlyDay) {
            SetDlgItemInt(dialog, kPlanDayTotalFirst + day, TruncateToInt(sum(day, day) + resting), TRUE);
        }
    }
}

void ShowDayTotal(HWND dialog) {
    if (gPlanKind == DayMealPlan) {
        SetDlgItemInt(dialog, kPlanMealTotal, SumMealCalories(0, 0), TRUE);
    } else {
        SetDlgItemInt(dialog, kPlanExerciseTotal, TruncateToInt(SumExerciseCalories(0, 0) + RestingMetabolicRate()),
                      TRUE);
    }
}

void SetScrollBar(HWND dialog) {
    HWND bar = GetDlgItem(dialog, kPlanScrollBar);
    SetScrollRange(bar, SB_CTL, 0, LastTopRow(), TRUE);
    SetScrollPos(bar, SB_CTL, editor.top, TRUE);
}

// After rows came or went: the table's row count, the view from the top, and the totals again
// when `recalculate` asks for them.
void ShowChangedRows(HWND dialog, bool recalculate) {
    editor.rowCount = gPlan.rowCount;
    editor.top = 0;
    // RecalcPlan reads all visible cells back into gPlan. Were it to run while the lines are being
    // redrawn, the lines not yet redrawn would store the amounts of the old rows over the new
    // ones.
    editor.recalculate = false;
    ShowPlanRows(dialog);
    if (recalculate) RecalcPlan(dialog, 0, 0);
    editor.recalculate = true;
    SetScrollBar(dialog);
}

void AddRows(HWND dialog) {
    // The view is redrawn from gPlan after the dialog closes, so what stands in the cells has to
    // be there first.
    StoreVisibleCells(dialog, editor.top);
    if (IsMealPlan(gPlanKind)) {
        gAddFoodTarget = PlanFoodRows();
        OpenDialog("FoodSearchPlan", FOODSEARCHPLANDIALOGPROC, dialog);
    } else {
        OpenDialog("EXERCISE_LIST", EXERCISESEARCHDIALOGPROC, dialog);
    }
    // Added rows do not ask for new totals, unlike deleting and clearing, which take amounts away.
    ShowChangedRows(dialog, false);
}

void DeleteRows(HWND dialog) {
    StoreVisibleCells(dialog, editor.top);
    OpenDialog(IsMealPlan(gPlanKind) ? "DELETE_MEALROW" : "DELETE_EXERCISEROW", PLANDELETEROWDIALOGPROC, dialog);
    ShowChangedRows(dialog, true);
}

void PrintPlan(HWND dialog) {
    StoreVisibleCells(dialog, editor.top);
    if (reportWriter == nullptr) return;
    reportWriter();
    PrintBuffer(dialog);
}
}  // namespace

void ShowPlanRows(HWND dialog) { ShowRowsFrom(dialog, 0); }

void RecalcPlan(HWND dialog, int top, int changedCell) {
    // Storing comes before summing, because the sums are given only a range of days and no dialog
    // to read from.
    StoreVisibleCells(dialog, top);
    if (IsDayPlan(gPlanKind)) {
        ShowDayTotal(dialog);
    } else {
        ShowWeekTotals(dialog, changedCell);
    }
}

namespace {
void OpenPlanEditor(HWND dialog) {
    // The row count is taken here, so kind.open must already have put the plan into gPlan.
    editor = EditorState{0, gPlan.rowCount, false};
    ShowPlanRows(dialog);
    RecalcPlan(dialog, 0, 0);
    if (!IsMealPlan(gPlanKind)) {
        SetDlgItemInt(dialog, kPlanRestingCalories, RestingCaloriesPerDay(), TRUE);
    }
    editor.recalculate = true;
    SetScrollBar(dialog);
}

void ScrollPlanEditor(HWND dialog, int code, int position) {
    int move = 0;
    switch (code) {
    case SB_LINEUP: move = -1; break;
    case SB_LINEDOWN: move = 1; break;
    case SB_PAGEUP: move = -kPageMove; break;
    case SB_PAGEDOWN: move = kPageMove; break;
    // The move is made relative so that the end checks and the clamp below serve the thumb as
    // well.
    case SB_THUMBPOSITION: move = position - editor.top; break;
    default: return;
    }
    if (move == 0) return;
    // This must use the old top, since the cells still show the rows from before the scroll.
    StoreVisibleCells(dialog, editor.top);
    if ((move < 0 && editor.top < 1) || (move > 0 && editor.top >= editor.rowCount - kPlanVisibleLines)) return;
    // A page down from row 0 in a plan of ten rows aims at 6 and is held at 3.
    editor.top = std::clamp(editor.top + move, 0, LastTopRow());
    SetScrollBar(dialog);
    editor.recalculate = false;
    ShowRowsFrom(dialog, editor.top);
    editor.recalculate = true;
}

bool PlanCellNotified(HWND dialog, int control, int notification) {
    const int cell = control - kPlanCellFirst;
    // A week plan owns controls 470 to 518 and a day plan 470 to 476; any other number is left to
    // the caller.
    if (cell < 0 || cell >= CellCount()) return false;
    if (editor.top + cell / CellsPerLine() >= editor.rowCount) {
        // No row on this line: nothing may be typed here.
        if (notification == EN_SETFOCUS || notification == EN_CHANGE) SetFocus(dialog);
        if (notification == EN_CHANGE && !GetDlgItemText(dialog, control).empty()) {
            const bool recalculate = editor.recalculate;
            // Emptying the cell raises EN_CHANGE once more; the test for empty text ends that
            // second round. The flag is put back to its former value rather than set, because this
            // can also happen during a redraw that has switched it off.
            editor.recalculate = false;
            SetDlgItemText(dialog, control, "");
            editor.recalculate = recalculate;
        }
        return true;
    }
    if (editor.recalculate && notification == EN_CHANGE) {
        RecalcPlan(dialog, editor.top, IsDayPlan(gPlanKind) ? 0 : control);
    }
    return true;
}

CellRows ViewedRows() { return CellRows{editor.top, editor.rowCount, kPlanVisibleLines, kPageMove}; }

// The cell number of a control of the editor's cells, -1 for any other.
int CellOf(HWND dialog, HWND control) {
    if (!control || GetParent(control) != dialog) return -1;
    const int cell = GetDlgCtrlID(control) - kPlanCellFirst;
    return cell >= 0 && cell < CellCount() ? cell : -1;
}

bool IsCellWithoutRow(HWND dialog, HWND control) {
    const int cell = CellOf(dialog, control);
    // This follows the scroll position, so the answer for a control can change once the view moves
    // or rows are deleted.
    return cell >= 0 && editor.top + cell / CellsPerLine() >= editor.rowCount;
}

// The caret starts in the first cell when the plan has a row, else on the first button.
void PlaceFirstCaret(HWND dialog) {
    SetFocus(editor.rowCount > 0 ? GetDlgItem(dialog, Cell(0, 0))
                                 : NextTabStopWhere(dialog, HWND(), false, IsCellWithoutRow));
}

void ScrollTo(HWND dialog, int top) {
    // A thumb position is an absolute row, which is what the callers have; the scroll itself
    // stores the cells and redraws.
    if (top != editor.top) ScrollPlanEditor(dialog, SB_THUMBPOSITION, top);
}

// Tab, Shift+Tab and Enter move on from a cell, a row scrolled in from the edge of the view while
// rows remain; the arrows and the page keys move the caret through the rows (the plan's row, not
// the screen's line, keeps it) with the view following.
BOOL CellKey(HWND dialog, WPARAM wParam, HWND focus) {
    const WPARAM key = GET_DIALOGKEY_KEY(wParam);
    const bool back = GET_DIALOGKEY_SHIFT(wParam);
    const int cell = CellOf(dialog, focus);
    // Tab is handled from any control, but Enter only in a cell; elsewhere Enter reaches the FALSE
    // below and is left unhandled.
    if (key == VK_TAB || (key == VK_RETURN && cell >= 0)) {
        const int line = cell / CellsPerLine();
        const int day = cell % CellsPerLine();
        // The edge is the last cell of a line in the direction of travel: day 6 going forward and
        // day 0 going back. In a day plan each cell is an edge both ways.
        const bool edge = cell >= 0 && day == (back ? 0 : CellsPerLine() - 1);
        if (const std::optional<int> top = edge ? TopAfterTab(ViewedRows(), line, !back) : std::nullopt) {
            ScrollTo(dialog, *top);
            // The rows have moved under the caret, so it stays on the same line and enters the new
            // row at its first cell, or at its last when going back.
            SetFocus(GetDlgItem(dialog, Cell(line, back ? CellsPerLine() - 1 : 0)));
            return TRUE;
        }
        if (HWND next = NextTabStopWhere(dialog, focus, back, IsCellWithoutRow)) SetFocus(next);
        return TRUE;
    }
    if (cell < 0 || (key != VK_UP && key != VK_DOWN && key != VK_PRIOR && key != VK_NEXT)) return FALSE;
    const CaretPlace place = CaretAfterKey(ViewedRows(), editor.top + cell / CellsPerLine(), key);
    ScrollTo(dialog, place.top);
    SetFocus(GetDlgItem(dialog, Cell(place.row - editor.top, cell % CellsPerLine())));
    return TRUE;
}

// A save that failed has said so; the editor stays, so that the plan typed in is not lost.
void Save(HWND dialog, int (*save)()) {
    StoreVisibleCells(dialog, editor.top);
    gPlan.rowCount = static_cast<std::int16_t>(editor.rowCount);
    // Any answer but 0 keeps the dialog open.
    if (save() == 0) EndDialog(dialog, kPlanSaveButton);
}

bool SameRows(const PlanRecord& a, const PlanRecord& b) {
    if (a.rowCount != b.rowCount) return false;
    // The second bound keeps the comparison inside the arrays whatever the count says. Calories
    // and the plan name are not compared, so they alone never raise the question.
    for (int row = 0; row < a.rowCount && row < kPlanRows; ++row) {
        if (std::strcmp(a.rowText[row], b.rowText[row]) != 0) return false;
        for (int day = 0; day < kPlanDays; ++day) {
            if (std::strcmp(a.amount[row][day], b.amount[row][day]) != 0) return false;
        }
    }
    return true;
}

std::string PlanNameForQuestion() {
    switch (gPlanKind) {
    case DayMealPlan: return "the day's meal plan";
    case DayExercisePlan: return "the day's exercise plan";
    default: return gPlan.name;
    }
}

// Rows typed into, added or deleted since the editor opened are only thrown away on a Yes.
void Cancel(HWND dialog) {
    StoreVisibleCells(dialog, editor.top);
    gPlan.rowCount = static_cast<std::int16_t>(editor.rowCount);
    if (!SameRows(gPlan, opened) && !ConfirmDiscard(dialog, PlanNameForQuestion())) return;
    EndDialog(dialog, kPlanCancelButton);
}

void ClearPlanEditor(HWND dialog) {
    ClearPlan();
    ShowChangedRows(dialog, true);
}

BOOL Command(HWND dialog, int command, int notification, const PlanEditorKind& kind) {
    // Cells come first, and every notification from one ends here; their numbers do not overlap
    // with those of the buttons below.
    if (PlanCellNotified(dialog, command, notification)) return TRUE;
    switch (command) {
    case kPlanAddButton: AddRows(dialog); return TRUE;
    case kPlanDeleteButton: DeleteRows(dialog); return TRUE;
    case kPlanPrintButton: PrintPlan(dialog); return TRUE;
    case kPlanClearButton: ClearPlanEditor(dialog); return TRUE;
    case kPlanSaveButton: Save(dialog, kind.save); return TRUE;
    case kPlanCancelButton: Cancel(dialog); return TRUE;
    default: return FALSE;
    }
}
}  // namespace

BOOL PlanEditorMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, const PlanEditorKind& kind) {
    switch (message) {
    case WM_INITDIALOG:
        kind.open(dialog);
        OpenPlanEditor(dialog);
        // The copy is taken after the cells were filled and read back, so a change made by that
        // round trip, such as an amount cut to the cell's length, does not count as the user's
        // edit.
        opened = gPlan;
        PlaceFirstCaret(dialog);
        // FALSE tells Windows to leave the focus where PlaceFirstCaret put it.
        return FALSE;
    case WM_DIALOGKEY: return CellKey(dialog, wParam, LParamToHandle(lParam));
    case WM_VSCROLL: ScrollPlanEditor(dialog, GET_WM_SCROLL_CODE(wParam), GET_WM_SCROLL_POS(wParam)); return TRUE;
    case WM_COMMAND: return Command(dialog, GET_WM_COMMAND_ID(wParam), GET_WM_COMMAND_CMD(wParam), kind);
    default: return FALSE;
    }
}

void SetPlanReportWriter(PlanReportWriter writer) { reportWriter = writer; }
