#include "recipes/recipe_editor.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "common/cell_keys.h"
#include "common/dialog_fields.h"
#include "common/dialogs.h"
#include "common/discard_changes.h"
#include "common/error_box.h"
#include "common/printing.h"
#include "common/text_helpers.h"
#include "nutrition/food_row.h"
#include "nutrition/food_search_plan_dialog.h"
#include "platform/windows.h"
#include "recipes/recipe_dialogs.h"
#include "recipes/recipe_file.h"
#include "recipes/recipe_food.h"
#include "recipes/recipe_food_rows.h"
#include "recipes/recipe_report.h"
#include "recipes/recipe_rows.h"
#include "recipes/recipe_steps.h"
#include "recipes/recipe_table.h"

int gRecipeLastCommand = 0;
bool gRecipeModified = false;

namespace {
constexpr int kNotesField = 114;
constexpr int kServesField = 122;
constexpr int kAddButton = 400;
constexpr int kDeleteButton = 401;
constexpr int kNextButton = 120;
constexpr int kPreviousButton = 121;
constexpr int kPrintButton = 999;
constexpr int kSaveAsButton = 421;
constexpr int kSaveButton = 420;
constexpr int kServesCharacters = 4;
constexpr int kPageRows = 6;

// The one editor open at a time.
struct EditorState {
    RecipeRowView rows;
    bool refresh = false;     // off while the editor fills its own fields
    bool typedSince = false;  // a units cell or the notes typed in since the recipe was shown
    int dropFrom = 0;         // a refused number of people drops the command of the control it left for
    RecipeRecord shown{};     // the recipe as last shown or saved, to tell whether Cancel loses anything
} gEditor;

void Fill(HWND dialog, int id, const std::string& text) {
    const bool refresh = gEditor.refresh;
    gEditor.refresh = false;
    SetDlgItemText(dialog, id, text);
    gEditor.refresh = refresh;
}

void ShowRows(HWND dialog) {
    gEditor.refresh = false;
    ShowRowsFrom(dialog, gEditor.rows);
    SetRowScrollBar(dialog, gEditor.rows);
    gEditor.refresh = true;
}

// The rows again from the top, after the table changed under them.
void ShowNewRows(HWND dialog) {
    gEditor.rows = RecipeRowView{0, gRecipe.ingredientCount};
    ShowRows(dialog);
}

// Everything the fields hold of the recipe: caption, notes, people, rows.
void ShowRecipe(HWND dialog) {
    SetWindowText(dialog, std::string("RECIPE: ") + gRecipe.name);
    Fill(dialog, kNotesField, gRecipe.notes);
    Fill(dialog, kServesField, std::to_string(gRecipe.serves));
    ShowNewRows(dialog);
    gEditor.typedSince = false;
    gEditor.shown = gRecipe;
}

int TypedServes(HWND dialog, int characters) {
    return std::min(TruncateToInt(ReadNumberField(dialog, kServesField, characters)), kMostServes);
}

// The fields into gRecipe, as every save takes them.
void ReadFields(HWND dialog) {
    StoreVisibleUnits(dialog, gEditor.rows);
    CopyInto(gRecipe.notes, GetDlgItemText(dialog, kNotesField));
    gRecipe.serves = static_cast<std::int16_t>(TypedServes(dialog, kServesCharacters));
    gRecipe.ingredientCount = static_cast<std::int16_t>(gEditor.rows.rowCount);
}

// As ReadFields for a save; false, once said, for notes that cannot be kept.
bool TakeFields(HWND dialog) {
    if (RefusedStoredNotes(dialog, kNotesField, GetDlgItemText(dialog, kNotesField), kRecipeNotesSize - 1)) {
        return false;
    }
    ReadFields(dialog);
    return true;
}

bool SaveWithFoodLine() {
    HCURSOR previous = SetCursor(LoadCursor(HINSTANCE(), IDC_WAIT));
    const bool saved = SaveRecipe() == 0 && SaveRecipeFood() == 0;
    SetCursor(previous);
    return saved;
}

// The number of people leaving its field: the units follow a changed valid number; a number
// below 1 is refused and the old one shown again. Answers false when refused.
bool CheckServes(HWND dialog) {
    const double typed = ReadNumberField(dialog, kServesField, 3);
    StoreVisibleUnits(dialog, gEditor.rows);
    // The number as the field shows it is no change, though its first 3 characters ("100" of
    // "1000") would read as another.
    if (typed == gRecipe.serves || GetDlgItemText(dialog, kServesField) == std::to_string(gRecipe.serves)) return true;
    gRecipeModified = true;
    if (typed < 1.0) {
        ShowInputError("Recipe must SERVE at least 1 person.", dialog);
        Fill(dialog, kServesField, std::to_string(gRecipe.serves));
        SetFocus(GetDlgItem(dialog, kServesField));
        return false;
    }
    const double serves = std::min(typed, static_cast<double>(kMostServes));
    // A recipe stored with no people has no amounts per person to scale.
    if (gRecipe.serves >= 1) RescaleUnits(gRecipe.serves, serves);
    gRecipe.serves = static_cast<std::int16_t>(TruncateToInt(serves));
    // The field shows what is kept, so that a fraction typed is not scaled again.
    Fill(dialog, kServesField, std::to_string(gRecipe.serves));
    gEditor.refresh = false;
    ShowRowsFrom(dialog, gEditor.rows);
    gEditor.refresh = true;
    return true;
}

// The focus starts on Add: a units cell may have no ingredient beside it.
void Open(HWND dialog) {
    gEditor = EditorState{};
    ShowRecipe(dialog);
    Edit_LimitText(GetDlgItem(dialog, kNotesField), kRecipeNotesSize - 1);
    SetFocus(GetDlgItem(dialog, kAddButton));
}

void AddIngredients(HWND dialog) {
    StoreVisibleUnits(dialog, gEditor.rows);
    gAddFoodTarget = RecipeFoodRows();
    OpenDialog("FoodSearchPlan", FOODSEARCHPLANDIALOGPROC, dialog);
    ShowNewRows(dialog);
    gRecipeModified = true;
}

void DeleteIngredients(HWND dialog) {
    StoreVisibleUnits(dialog, gEditor.rows);
    OpenDialog("DELETE_RECIPEROW", RECIPEDELETEROWDIALOGPROC, dialog);
    ShowNewRows(dialog);
    gRecipeModified = true;
}

// A failed save has said so; the editor stays with what was typed.
void Save(HWND dialog, bool asNewName) {
    if (!TakeFields(dialog)) return;
    if (asNewName) {
        const std::string before = gRecipe.name;
        OpenDialog("RECIPE_SAVEAS", RECIPESAVEASDIALOGPROC, dialog);
        if (before == gRecipe.name) return;
        SetWindowText(dialog, std::string("RECIPE: ") + gRecipe.name);
    }
    if (SaveWithFoodLine()) EndDialog(dialog, asNewName ? kSaveAsButton : kSaveButton);
}

bool SameRecipe(const RecipeRecord& a, const RecipeRecord& b) {
    if (a.ingredientCount != b.ingredientCount || a.serves != b.serves || std::strcmp(a.notes, b.notes) != 0) {
        return false;
    }
    for (int row = 0; row < a.ingredientCount && row < kRecipeIngredients; ++row) {
        if (std::strcmp(a.ingredientText[row], b.ingredientText[row]) != 0 ||
            std::strcmp(a.units[row], b.units[row]) != 0) {
            return false;
        }
    }
    return true;
}

// What was typed, added or deleted since the recipe was shown is only thrown away on a Yes; No
// leaves the editor as it was.
void Cancel(HWND dialog) {
    const RecipeRecord before = gRecipe;
    ReadFields(dialog);
    const bool unchanged = SameRecipe(gRecipe, gEditor.shown);
    gRecipe = before;
    if (!unchanged && !ConfirmDiscard(dialog, gRecipe.name)) return;
    EndDialog(dialog, IDCANCEL);
}

void Print(HWND dialog) {
    StoreVisibleUnits(dialog, gEditor.rows);
    gRecipe.serves = static_cast<std::int16_t>(TypedServes(dialog, 3));
    GetDlgItemText(dialog, kNotesField, gRecipe.notes, kRecipeNotesSize);
    RecipeToBuffer();
    PrintBuffer(dialog);
}

void Step(HWND dialog, bool forward) {
    if (gEditor.typedSince || gRecipeModified) {
        if (!TakeFields(dialog) || !SaveWithFoodLine()) return;
        gRecipeModified = false;
    }
    std::string name;
    if (!StepRecipeName(dialog, forward, name)) return;
    // Staying put keeps the recipe as it is: one never saved would not be found again.
    if (name != gRecipe.name) OpenRecipe(name);
    ShowRecipe(dialog);
}

void NoteTyping(int id, int notification) {
    const bool typedField = id == kNotesField || (id >= kFirstUnitsField && id < kFirstUnitsField + kVisibleRows);
    if (typedField && notification == EN_CHANGE && gEditor.refresh) gEditor.typedSince = true;
}

void Command(HWND dialog, int id, int notification) {
    switch (id) {
    case kAddButton: AddIngredients(dialog); return;
    case kDeleteButton: DeleteIngredients(dialog); return;
    case kSaveButton: Save(dialog, false); return;
    case kSaveAsButton: Save(dialog, true); return;
    case IDCANCEL: Cancel(dialog); return;
    case kPrintButton: Print(dialog); return;
    case kNextButton:
    case kPreviousButton: Step(dialog, id == kNextButton); return;
    default: break;
    }
    const int line = id - kFirstUnitsField;
    if (line >= 0 && line < kVisibleRows && notification == EN_SETFOCUS &&
        gEditor.rows.top + line >= gEditor.rows.rowCount) {
        // Nothing is typed below the last ingredient.
        SetFocus(dialog);
    }
}

// The line of a units cell, -1 for any other control.
int UnitsLineOf(HWND dialog, HWND control) {
    if (!control || GetParent(control) != dialog) return -1;
    const int line = GetDlgCtrlID(control) - kFirstUnitsField;
    return line >= 0 && line < kVisibleRows ? line : -1;
}

bool IsCellWithoutRow(HWND dialog, HWND control) {
    const int line = UnitsLineOf(dialog, control);
    return line >= 0 && gEditor.rows.top + line >= gEditor.rows.rowCount;
}

void ScrollTo(HWND dialog, int top) {
    if (top == gEditor.rows.top) return;
    gEditor.refresh = false;
    ScrollRows(dialog, gEditor.rows, SB_THUMBPOSITION, top);
    gEditor.refresh = true;
}

// Tab, Shift+Tab and Enter move on from a units cell, a row scrolled in from the edge of the view
// while rows remain; the arrows and the page keys move the caret through the ingredients with the
// view following. Enter elsewhere is the default button's.
BOOL CellKey(HWND dialog, WPARAM wParam, HWND focus) {
    const WPARAM key = GET_DIALOGKEY_KEY(wParam);
    const bool back = GET_DIALOGKEY_SHIFT(wParam);
    const int line = UnitsLineOf(dialog, focus);
    const CellRows rows{gEditor.rows.top, gEditor.rows.rowCount, kVisibleRows, kPageRows};
    if (key == VK_TAB || (key == VK_RETURN && line >= 0)) {
        if (const std::optional<int> top = line >= 0 ? TopAfterTab(rows, line, !back) : std::nullopt) {
            ScrollTo(dialog, *top);
            return TRUE;
        }
        if (HWND next = NextTabStopWhere(dialog, focus, back, IsCellWithoutRow)) SetFocus(next);
        return TRUE;
    }
    if (line < 0 || (key != VK_UP && key != VK_DOWN && key != VK_PRIOR && key != VK_NEXT)) return FALSE;
    const CaretPlace place = CaretAfterKey(rows, gEditor.rows.top + line, key);
    ScrollTo(dialog, place.top);
    SetFocus(GetDlgItem(dialog, kFirstUnitsField + place.row - gEditor.rows.top));
    return TRUE;
}

void OnCommand(HWND dialog, int id, int notification) {
    NoteTyping(id, notification);
    if (gEditor.refresh && id == kServesField && notification == EN_KILLFOCUS) {
        // The refusal puts the focus back in the field: only a click of the control left for is dropped.
        HWND leavingFor = GetFocus();
        if (!CheckServes(dialog)) gEditor.dropFrom = GetDlgCtrlID(leavingFor);
    }
    if (gEditor.refresh && gRecipeLastCommand == kServesField && id != kServesField) {
        const bool accepted = CheckServes(dialog) && id != gEditor.dropFrom;
        gEditor.dropFrom = 0;
        if (!accepted) return;
    }
    gRecipeLastCommand = id;
    Command(dialog, id, notification);
}
}  // namespace

BOOL RECIPEDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: Open(dialog); return FALSE;
    case WM_COMMAND: OnCommand(dialog, GET_WM_COMMAND_ID(wParam), GET_WM_COMMAND_CMD(wParam)); return TRUE;
    case WM_DIALOGKEY: return CellKey(dialog, wParam, LParamToHandle(lParam));
    case WM_VSCROLL:
        // Cells filled by scrolling are not typed into.
        gEditor.refresh = false;
        ScrollRows(dialog, gEditor.rows, GET_WM_SCROLL_CODE(wParam), GET_WM_SCROLL_POS(wParam));
        gEditor.refresh = true;
        return TRUE;
    default: return FALSE;
    }
}
