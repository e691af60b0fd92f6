// The dialog in which a user types a personal table.
#include <string>

#include "platform/windows.h"
#include "common/dialog_fields.h"
#include "common/text_helpers.h"
#include "user/personal_rda_record.h"
#include "user/rda_systems.h"
#include "user/rdas.h"
#include "user/user_record.h"

namespace {
// Field 299 + index holds the allowance of nutrient index 1 to 36.
constexpr int kFieldBeforeFirst = 299;
constexpr int kFirstField = 300;
constexpr int kLastField = 335;
constexpr int kDoneButton = 420;
constexpr int kTypedCharacters = 4;

std::string ShownValue(float value) {
    if (value < 10.0f) return FormatText("%1.2f", value);
    if (value < 100.0f) return FormatText("%1.1f", value);
    return FormatText("%2.0f", value);
}

void ShowTable(HWND dialog) {
    std::string caption = "Personal RDAS [";
    caption += StoredName(gUser.name);
    caption += "]";
    SetWindowText(dialog, caption);
    LoadPersonalRdas(dialog);
    for (int field = kFirstField; field <= kLastField; ++field) {
        float value = gRdas[field - kFieldBeforeFirst];
        if (value != 0.0f) SetDlgItemText(dialog, field, ShownValue(value));
    }
}

void SaveTypedTable(HWND dialog) {
    for (int field = kFirstField; field <= kLastField; ++field) {
        gRdas[field - kFieldBeforeFirst] = static_cast<float>(ReadNumberField(dialog, field, kTypedCharacters));
    }
    SavePersonalRdas();
}
}  // namespace

BOOL RDASDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
    case WM_INITDIALOG: ShowTable(dialog); return TRUE;
    case WM_COMMAND:
        switch (GET_WM_COMMAND_ID(wParam)) {
        case kDoneButton:
            SaveTypedTable(dialog);
            EndDialog(dialog, kDoneButton);
            return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}
