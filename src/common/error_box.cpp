/*
 * Shows error messages in a message box; the two functions differ only in their caption.
 */
#include "common/error_box.h"

#include "platform/windows.h"

void ShowError(std::string_view text, HWND owner, UINT style) { MessageBox(owner, text, "Quorvin ERROR", style); }

void ShowInputError(std::string_view text, HWND owner, UINT style) {
    MessageBox(owner, text, "Quorvin INPUT ERROR", style);
}
