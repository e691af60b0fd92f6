/*
 * Maps the type bits of a message box style to its buttons and their answers.
 */
#include "drivers/automation/message_box_buttons.h"

std::vector<MessageBoxButton> MessageBoxButtons(UINT style) {
    const MessageBoxButton ok{"ok", IDOK}, cancel{"cancel", IDCANCEL}, yes{"yes", IDYES}, no{"no", IDNO},
        abort{"abort", IDABORT}, retry{"retry", IDRETRY}, ignore{"ignore", IDIGNORE};
    // The mask removes icon and default-button bits, so MB_YESNO | MB_ICONQUESTION still gives yes
    // and no.
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {ok, cancel};
    case MB_ABORTRETRYIGNORE: return {abort, retry, ignore};
    case MB_YESNOCANCEL: return {yes, no, cancel};
    case MB_YESNO: return {yes, no};
    case MB_RETRYCANCEL: return {retry, cancel};
    default: return {ok};
    }
}
