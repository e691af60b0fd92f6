#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "addfoods/new_food.h"
#include "addfoods/new_food_dialogs.h"
#include "addfoods/new_food_file.h"
#include "common/dialog_fields.h"
#include "common/error_box.h"
#include "common/text_helpers.h"
#include "nutrition/food_line_store.h"
#include "nutrition/food_record.h"
#include "platform/windows.h"

namespace {
constexpr int kFieldBeforeFirst = 299;  // field 299 + index holds value index 1 to 36
constexpr int kServingField = 337;
constexpr int kWeightField = 338;
constexpr int kSaveButton = 420;
constexpr int kValueCharacters = kStoredValueSize - 1;
constexpr int kServingCharacters = kNewFoodServingSize - 1;
// Read whole, so that a longer text the file held is judged, never cut short unseen.
constexpr int kReadCharacters = 31;

// The field of each value index: the weight (index 0) and then 300 to 335.
int FieldOf(int index) { return index == 0 ? kWeightField : kFieldBeforeFirst + index; }

// What each value field showed when the dialog opened.
std::array<std::string, kNutrientCount> gShownValues;

std::string FieldText(HWND dialog, int field, int characters) {
    std::string text(static_cast<std::size_t>(characters) + 1, '\0');
    GetDlgItemText(dialog, field, text.data(), characters + 1);
    text.resize(text.find('\0'));
    return text;
}

// The file's own text where there is one, so that an unchanged value is saved as it was.
std::string ShownValue(int index) {
    if (gNewFood.storedValue[index][0] != '\0') return gNewFood.storedValue[index];
    return gFoodValues[index] == 0.0f ? std::string() : StoredFoodValue(gFoodValues[index]);
}

void Show(HWND dialog) {
    for (int index = 0; index < kNutrientCount; ++index) {
        Edit_LimitText(GetDlgItem(dialog, FieldOf(index)), kValueCharacters);
        gShownValues[index].clear();
    }
    Edit_LimitText(GetDlgItem(dialog, kServingField), kServingCharacters);
    if (gFoodValues[0] == kNoNewFoodOpen) return;
    SetWindowText(dialog, std::string("ADDITIONAL FOOD (nutrient values per 100 grams): ") + gNewFood.name);
    for (char& c : gNewFood.servingSize) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    SetDlgItemText(dialog, kServingField, gNewFood.servingSize);
    for (int index = 0; index < kNutrientCount; ++index) {
        gShownValues[index] = ShownValue(index);
        SetDlgItemText(dialog, FieldOf(index), gShownValues[index]);
    }
}

// A typed value must fit its place in the line; the text the file held is taken as it was.
bool Storable(const std::string& text, int index) {
    if (text == gShownValues[index] && gNewFood.storedValue[index][0] != '\0') return true;
    const float value = static_cast<float>(LeadingNumber(text));
    return std::isfinite(value) && value >= 0.0f && StoredFoodValue(value).size() <= kValueCharacters;
}

// The weight as the line will hold it: "1e-30" would be stored as "0.00".
bool WeightAboveZeroAsStored() {
    const char* kept = gNewFood.storedValue[0];
    return LeadingNumber(kept[0] != '\0' ? std::string(kept) : StoredFoodValue(gFoodValues[0])) > 0.0;
}

void TakeValue(const std::string& text, int index) {
    if (text != gShownValues[index]) gNewFood.storedValue[index][0] = '\0';
    gFoodValues[index] = static_cast<float>(LeadingNumber(text));
}

void Save(HWND dialog) {
    std::array<std::string, kNutrientCount> typed;
    for (int index = 0; index < kNutrientCount; ++index)
        typed[index] = FieldText(dialog, FieldOf(index), kReadCharacters);
    const std::string serving = GetDlgItemText(dialog, kServingField);
    if (RefusedStoredText(dialog, kServingField, serving, kServingCharacters, "serving size")) return;
    TakeValue(typed[0], 0);
    CopyInto(gNewFood.servingSize, serving);
    if (!WeightAboveZeroAsStored() || serving.empty()) {
        ShowInputError("Must enter valid serving SIZE and WEIGHT.", dialog);
        SetFocus(GetDlgItem(dialog, serving.empty() ? kServingField : kWeightField));
        return;
    }
    for (int index = 0; index < kNutrientCount; ++index) {
        if (!Storable(typed[index], index)) {
            ShowInputError(kValueRangeMessage, dialog);
            SetFocus(GetDlgItem(dialog, FieldOf(index)));
            return;
        }
    }
    for (int index = 1; index < kNutrientCount; ++index) TakeValue(typed[index], index);
    // A failed save has said so; what was typed stays for another try.
    if (SaveNewFood() == 0) EndDialog(dialog, kSaveButton);
}
}  // namespace

BOOL FOODDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
    case WM_INITDIALOG: Show(dialog); return TRUE;
    case WM_COMMAND:
        switch (GET_WM_COMMAND_ID(wParam)) {
        case kSaveButton: Save(dialog); return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}
