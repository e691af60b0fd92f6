// The dialog in which a user types a personal table.
#include <string>

#include "common/dialog_fields.h"
#include "common/error_box.h"
#include "common/text_helpers.h"
#include "platform/windows.h"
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

// Fewer decimals are shown as the value grows, to suit the four characters read back: 5.25 gives
// "5.25", 45.67 gives "45.7" and 1234 gives "1234".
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
    // The load must precede the loop, which fills the fields from gRdas. For a user without a
    // stored table it brings in the default system's values as a starting point.
    LoadPersonalRdas(dialog);
    for (int field = kFirstField; field <= kLastField; ++field) {
        float value = gRdas[field - kFieldBeforeFirst];
        // A zero allowance leaves its field untouched, whereas -1 is shown.
        if (value != 0.0f) SetDlgItemText(dialog, field, ShownValue(value));
    }
}

// Answers whether the table was stored; otherwise gRdas is as it was and the dialog stays.
bool SaveTypedTable(HWND dialog) {
    NutrientValues typed = gRdas;
    for (int field = kFirstField; field <= kLastField; ++field) {
        // The whole field: a longer number is refused rather than cut to what fits.
        const double value = LeadingNumber(GetDlgItemText(dialog, field));
        if (!IsAllowance(value)) {
            ShowInputError("Allowances must be between 0 and 9999 (empty, 0 or -1 for none).", dialog);
            SetFocus(GetDlgItem(dialog, field));
            return false;
        }
        typed[field - kFieldBeforeFirst] = static_cast<float>(value);
    }
    const NutrientValues loaded = gRdas;
    gRdas = typed;
    if (SavePersonalRdas() == 0) return true;
    gRdas = loaded;
    return false;
}
}  // namespace

BOOL RDASDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
    case WM_INITDIALOG: ShowTable(dialog); return TRUE;
    case WM_COMMAND:
        switch (GET_WM_COMMAND_ID(wParam)) {
        case kDoneButton:
            if (SaveTypedTable(dialog)) EndDialog(dialog, kDoneButton);
            return TRUE;
        // Cancelling does not undo the load made on opening: gRdas keeps that table.
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}
