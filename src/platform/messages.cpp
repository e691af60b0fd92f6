// Sending, posting and getting messages, in Windows' order: posted messages, then the quit
// request, then paint for invalid windows, and only then the user's next input.
#include <deque>

#include "platform/input_queue.h"
#include "platform/message_text.h"
#include "platform/painting_internal.h"
#include "platform/resets.h"
#include "platform/window_table.h"
#include "platform/windows.h"

namespace {
std::deque<MSG> gPosted;
// A flag and not an entry in gPosted, so messages posted after PostQuitMessage still come out
// before WM_QUIT.
bool gQuitPending = false;
int gQuitCode = 0;

// A null window accepts any window; otherwise the message must be for that window or one within
// it. Limits of 0 and 0 accept every message, and other limits are inclusive.
bool Matches(const MSG& msg, HWND window, UINT filterMin, UINT filterMax) {
    if (window && !IsWithin(msg.hwnd, window)) return false;
    if (filterMin == 0 && filterMax == 0) return true;
    return msg.message >= filterMin && msg.message <= filterMax;
}

// With `remove` false a posted message or the quit request stays for the next call. WM_PAINT is
// made up afresh each time and comes again until the window's area is validated.
bool TakeMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, bool remove) {
    for (auto it = gPosted.begin(); it != gPosted.end(); ++it) {
        if (!Matches(*it, window, filterMin, filterMax)) continue;
        *msg = *it;
        if (remove) gPosted.erase(it);
        return true;
    }
    MSG quit{HWND(), WM_QUIT, static_cast<WPARAM>(gQuitCode), 0};
    // Matched without `window`, so a loop that filters by window still sees the quit; the message
    // range does apply.
    if (gQuitPending && Matches(quit, HWND(), filterMin, filterMax)) {
        *msg = quit;
        if (remove) gQuitPending = false;
        return true;
    }
    MSG paint{NextWindowToPaint(window), WM_PAINT, 0, 0};
    if (paint.hwnd && Matches(paint, window, filterMin, filterMax)) {
        *msg = paint;
        return true;
    }
    return false;
}
}  // namespace

// Calls the procedure directly, past the queue, and answers 0 when the window is gone or has no
// procedure.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const WindowRecord* record = FindWindowRecord(window);
    if (!record || !record->procedure) return 0;
    return record->procedure(window, message, wParam, lParam);
}

// The parameter carries the address of `text`, which lives only during this call, so a receiver
// that keeps the text must copy it.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, std::string_view text) {
    return SendMessage(window, message, wParam, TextInParam(text));
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, std::string* textOut) {
    return SendMessage(window, message, wParam, TextOutParam(textOut));
}

// The window is checked only now; if it is gone by the time of dispatch, SendMessage answers 0.
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window && !IsWindow(window)) return FALSE;
    gPosted.push_back(MSG{window, message, wParam, lParam});
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    gQuitPending = true;
    gQuitCode = exitCode;
}

// Waits in a loop because the input that arrives may not pass the filter.
BOOL GetMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax) {
    while (!TakeMessage(msg, window, filterMin, filterMax, true)) CurrentDriver().waitForInput();
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

// The driver is asked for input only when nothing waiting matches, which keeps input behind posted
// messages, quit and paint.
BOOL PeekMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags) {
    bool remove = (removeFlags & PM_REMOVE) != 0;
    if (TakeMessage(msg, window, filterMin, filterMax, remove)) return TRUE;
    if (CurrentDriver().pollInput() && TakeMessage(msg, window, filterMin, filterMax, remove)) return TRUE;
    return FALSE;
}

// Keystrokes arrive as whole input actions; there are no character messages to make.
BOOL TranslateMessage(const MSG*) { return FALSE; }

LRESULT DispatchMessage(const MSG* msg) {
    if (!msg) return 0;
    if (IsInputMessage(*msg)) {
        PerformInput(*msg);
        return 0;
    }
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// TRUE means the message has already been dispatched, so the calling loop must not dispatch it
// again.
BOOL IsDialogMessage(HWND dialog, MSG* msg) {
    if (!msg || !msg->hwnd || !IsWithin(msg->hwnd, dialog)) return FALSE;
    DispatchMessage(msg);
    return TRUE;
}

void ResetMessageQueue() {
    gPosted.clear();
    gQuitPending = false;
    gQuitCode = 0;
}

// Without this overload a literal 0 would fit both LPARAM and the std::string pointer, and the
// call would be ambiguous.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, int lParam) {
    return SendMessage(window, message, wParam, static_cast<LPARAM>(lParam));
}
