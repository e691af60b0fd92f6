// Edit fields: text set from the program is kept whole; typed text is cut to the limit. Either
// way the parent hears EN_CHANGE.
#include <cctype>

#include "platform/controls.h"
#include "platform/utf8_text.h"
#include "platform/window_ops.h"
#include "platform/windows.h"

LRESULT EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETTEXT:
        DefWindowProc(window, message, wParam, lParam);
        NotifyParent(window, EN_CHANGE);
        return TRUE;
    case EM_LIMITTEXT:
        if (WindowRecord* record = FindWindowRecord(window)) {
            record->state.textLimit = static_cast<int>(wParam);
            NotifyDriver(window, ModelChange::State);
        }
        return 0;
    case WM_SETFOCUS: NotifyParent(window, EN_SETFOCUS); return 0;
    case WM_KILLFOCUS: NotifyParent(window, EN_KILLFOCUS); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

void TypeIntoEdit(HWND edit, const std::string& text) {
    WindowRecord* record = FindWindowRecord(edit);
    if (!record) return;
    // The limit counts characters, as a person types them; a byte limit would cut one in half.
    int limit = record->state.textLimit;
    std::string typed(limit > 0 ? FirstCharacters(text, static_cast<std::size_t>(limit)) : std::string_view(text));
    if (record->state.style & ES_UPPERCASE) {
        for (char& c : typed) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    record->state.text = std::move(typed);
    NotifyDriver(edit, ModelChange::Text);
    NotifyParent(edit, EN_CHANGE);
}
