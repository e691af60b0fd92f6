#include "common/dialog_fields.h"

#include <string>

#include "common/error_box.h"
#include "common/text_helpers.h"
#include "platform/utf8_text.h"
#include "platform/windows.h"

double ReadNumberField(HWND dialog, int id, int maxCharacters) {
    std::string text(static_cast<std::size_t>(maxCharacters) + 1, '\0');
    GetDlgItemText(dialog, id, text.data(), maxCharacters + 1);
    return LeadingNumber(text.c_str());
}

bool RefusedForControlCharacters(HWND dialog, int field, std::string_view name, std::string_view kind) {
    if (!HasControlCharacter(name)) return false;
    const std::string message =
        "A " + std::string(kind) + " name cannot hold tabs, line breaks or other control characters.";
    ShowInputError(message, dialog);
    SetFocus(GetDlgItem(dialog, field));
    return true;
}
