/*
 * Reads dialog fields and checks typed text before it is stored. The two RefusedStored functions
 * run the same kind of checks in turn and stop at the first that fails, so the person sees one
 * message at a time; true means refused, and the caller must not store the text. GetCellText
 * refuses nothing and shortens the text instead.
 */
#include "common/dialog_fields.h"

#include <cstring>
#include <string>

#include "common/error_box.h"
#include "common/text_helpers.h"
#include "platform/utf8_text.h"
#include "platform/windows.h"

double ReadNumberField(HWND dialog, int id, int maxCharacters) {
    // The extra character is for the terminator, which counts in the size given to GetDlgItemText.
    std::string text(static_cast<std::size_t>(maxCharacters) + 1, '\0');
    GetDlgItemText(dialog, id, text.data(), maxCharacters + 1);
    return LeadingNumber(text.c_str());
}

namespace {
// After the message the focus is back in the field it is about.
bool Refuse(HWND dialog, int field, const std::string& message) {
    ShowInputError(message, dialog);
    SetFocus(GetDlgItem(dialog, field));
    return true;
}

bool RefusedAsTooLong(HWND dialog, int field, std::string_view text, std::size_t room, const std::string& subject) {
    // Both sides are bytes, not letters: 15 letters of two bytes each make 30 and are refused
    // where the room is 29.
    if (text.size() <= room) return false;
    return Refuse(dialog, field,
                  subject + " too long: " + std::to_string(room) +
                      " letters fit, and an accented letter or a symbol takes the room of 2 to 4.");
}

// Such a text would list and print as something else than was typed.
bool RefusedControls(HWND dialog, int field, std::string_view text, std::string_view what) {
    if (!HasControlCharacter(text)) return false;
    return Refuse(dialog, field,
                  "A " + std::string(what) + " cannot hold tabs, line breaks or other control characters.");
}

// Half a character would be stored as a byte no other program can show.
bool RefusedBroken(HWND dialog, int field, std::string_view text, const std::string& subject) {
    if (!HasBrokenCharacter(text)) return false;
    return Refuse(dialog, field, subject + " a broken character; type it again, please.");
}
}  // namespace

bool RefusedStoredText(HWND dialog, int field, std::string_view text, std::size_t room, std::string_view what) {
    if (RefusedControls(dialog, field, text, what)) return true;
    if (RefusedBroken(dialog, field, text, "The " + std::string(what) + " holds")) return true;
    return RefusedAsTooLong(dialog, field, text, room, "The " + std::string(what) + " is");
}

bool RefusedStoredNotes(HWND dialog, int field, std::string_view text, std::size_t room) {
    for (char c : text) {
        // Tested one character at a time so that CR and LF can pass while other control characters
        // are refused.
        if (c != '\r' && c != '\n' && HasControlCharacter(std::string_view(&c, 1))) {
            return Refuse(dialog, field, "The notes cannot hold tabs or control characters other than line breaks.");
        }
    }
    if (RefusedBroken(dialog, field, text, "The notes hold")) return true;
    return RefusedAsTooLong(dialog, field, text, room, "The notes are");
}

void GetCellText(HWND dialog, int field, char* cell, std::size_t size) {
    const std::string typed = GetDlgItemText(dialog, field);
    // One byte is kept back for the terminator, so size must be at least 1: with 0 the subtraction
    // would wrap round to a huge limit. Bytes of the cell after the terminator keep their old
    // content.
    const std::string_view kept = FitIntoBytes(CleanStart(typed), size - 1);
    std::memcpy(cell, kept.data(), kept.size());
    cell[kept.size()] = '\0';
}
