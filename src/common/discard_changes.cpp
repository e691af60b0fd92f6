/*
 * Asks whether to drop an editor's changes; any answer but Yes counts as keeping them.
 */
#include "common/discard_changes.h"

#include <string>

#include "platform/windows.h"

bool ConfirmDiscard(HWND dialog, std::string_view name) {
    const std::string question = "Discard the changes to " + std::string(name) + "?";
    return MessageBox(dialog, question, "Quorvin", MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES;
}
