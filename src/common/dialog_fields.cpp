#include "common/dialog_fields.h"

#include <string>

#include "platform/windows.h"
#include "common/text_helpers.h"

double ReadNumberField(HWND dialog, int id, int maxCharacters) {
    std::string text(static_cast<std::size_t>(maxCharacters) + 1, '\0');
    GetDlgItemText(dialog, id, text.data(), maxCharacters + 1);
    return LeadingNumber(text.c_str());
}
