// The user's input: checked when the driver posts it, carried out when a loop dispatches it,
// focus changes first and then the notification, as Windows orders them.
#include "platform/input.h"

#include <map>

#include "platform/controls.h"
#include "platform/dialog_internal.h"
#include "platform/input_queue.h"
#include "platform/menus_internal.h"
#include "platform/resets.h"
#include "platform/window_ops.h"
#include "platform/windows.h"

namespace {
enum class InputKind {
    MenuCommand,
    Click,
    Typing,
    Focus,
    Selection,
    DoubleClick,
    Key,
    Scroll,
    Resize,
    Minimize,
    Restore,
    Close
};

// One input waiting for its message. The kind decides which fields count: command for a menu
// command, text for typing, items for a selection or double click, key and shift for a key, bar,
// code and position for a scroll, size for a resize. The others keep their defaults.
struct PendingInput {
    InputKind kind = InputKind::Click;
    HWND target;
    UINT command = 0;
    std::string text;
    std::vector<int> items;
    WPARAM key = 0;
    bool shift = false;
    int bar = SB_CTL;
    int code = 0;
    int position = 0;
    SIZE size;
};

// Input that has been posted but not yet carried out, by the id its message carries in wParam. A
// message has no room for text or item lists, so they wait here.
std::map<WPARAM, PendingInput> gPending;
WPARAM gNextInput = 1;

std::string Queue(PendingInput input) {
    WPARAM id = gNextInput++;
    // Taken before the input is moved into the map. The entry must also be stored before the
    // message is posted, so that PerformInput finds it. The empty string returned is the callers'
    // sign of success.
    HWND target = input.target;
    gPending.emplace(id, std::move(input));
    PostMessage(target, WM_PLATFORM_INPUT, id, 0);
    return "";
}

// The window exists, is visible and enabled with everything it lies in, and (when asked) it
// belongs to the window that takes input now.
std::string CheckTarget(HWND window, bool mustBeActive = true) {
    const WindowRecord* record = FindWindowRecord(window);
    if (!record) return "no such window";
    // TopLevelOf leads from a control to its window, so a control in a window that isn't taking
    // input is refused even when it is visible and enabled itself.
    if (mustBeActive && TopLevelOf(window) != ActiveInputWindow()) return "not in the active window";
    if (!IsWindowVisible(window)) return "hidden";
    // Climb from the window to its top-level window and stop there: an enabled button in a
    // disabled dialog is refused, while the state of a window beyond the top-level one doesn't
    // count.
    for (HWND inside = window; inside;
         inside = IsTopLevelKind(FindWindowRecord(inside)->state) ? HWND() : GetParent(inside)) {
        if (!IsWindowEnabled(inside)) return "disabled";
    }
    return "";
}

std::string CheckControl(HWND control, WindowKind kind, const char* kindName) {
    std::string reason = CheckTarget(control);
    if (!reason.empty()) return reason;
    // The state can be used without a null check because CheckTarget has just found the window.
    if (FindWindowState(control)->kind != kind) return std::string("not ") + kindName;
    return "";
}

std::string CheckList(HWND list, const std::vector<int>& items) {
    std::string reason = CheckControl(list, WindowKind::ListBox, "a list box");
    if (!reason.empty()) return reason;
    const WindowState& state = *FindWindowState(list);
    // An empty list of items passes for either kind of list box; two or more need one with
    // multiple selection.
    if (items.size() > 1 && !IsMultipleSelection(state)) return "the list takes one item";
    for (int item : items) {
        // Items count from 0, so with three items 2 is the last one accepted and 3 answers "no
        // item 3".
        if (item < 0 || item >= static_cast<int>(state.items.size())) return "no item " + std::to_string(item);
    }
    return "";
}

// The key goes to the dialog as a whole when the top-level window is one. Otherwise it goes to the
// window with the focus, or to the posted window when nothing has it.
void PerformKey(HWND window, WPARAM key, bool shift) {
    HWND dialog = TopLevelOf(window);
    const WindowState* state = FindWindowState(dialog);
    if (!state || state->kind != WindowKind::Dialog) {
        SendMessage(GetFocus() ? GetFocus() : window, WM_KEYDOWN, key, 0);
        return;
    }
    PerformDialogKey(dialog, key, shift);
}

void PerformScroll(const PendingInput& input) {
    // The scroll code travels in the low word and the position in the high word: code 4 at
    // position 300 becomes 300 * 65536 + 4 = 19660804. Each is cut to 16 bits.
    WPARAM wParam = MAKELONG(static_cast<WORD>(input.code), static_cast<WORD>(input.position));
    if (input.bar == SB_CTL) {
        const WindowState* state = FindWindowState(input.target);
        // A scroll bar control reports to its parent and names itself in lParam; a window's own
        // bar reports to the window with lParam 0. The receiver can tell them apart by that.
        UINT message = (state->style & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
        SendMessage(state->parent, message, wParam, HandleToLParam(input.target));
    } else {
        SendMessage(input.target, input.bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, wParam, 0);
    }
}

void PerformSelection(HWND list, const std::vector<int>& items, bool doubleClick) {
    SetFocus(list);
    // Looked up after SetFocus, whose notifications run handlers that may destroy the list.
    const WindowState* state = FindWindowState(list);
    if (!state) return;
    // Read the style now, as state must not be used once the handlers below have run.
    bool notifies = (state->style & LBS_NOTIFY) != 0;
    SelectListItems(list, items);
    if (notifies) NotifyParent(list, LBN_SELCHANGE);
    // A double click is a selection first, so LBN_SELCHANGE comes before LBN_DBLCLK. The handler
    // of the first may destroy the list, hence the new check.
    if (notifies && doubleClick && IsWindow(list)) NotifyParent(list, LBN_DBLCLK);
}

void Perform(const PendingInput& input) {
    HWND target = input.target;
    switch (input.kind) {
    case InputKind::MenuCommand:
        // A high word and an lParam of 0 mark the command as coming from a menu rather than from a
        // control.
        SendMessage(target, WM_COMMAND, MAKELONG(static_cast<WORD>(input.command), 0), 0);
        break;
    case InputKind::Click:
        SetFocus(target);
        // The focus handlers run inside SetFocus and may have destroyed the button.
        if (IsWindow(target)) ClickButton(target);
        break;
    case InputKind::Typing:
        SetFocus(target);
        // A set-focus handler that moved the focus away leaves nowhere to type.
        if (GetFocus() == target) TypeIntoEdit(target, input.text);
        break;
    case InputKind::Focus: SetFocus(target); break;
    case InputKind::Selection: PerformSelection(target, input.items, false); break;
    case InputKind::DoubleClick: PerformSelection(target, input.items, true); break;
    case InputKind::Key: PerformKey(target, input.key, input.shift); break;
    case InputKind::Scroll: PerformScroll(input); break;
    case InputKind::Resize: ResizeClient(target, input.size); break;
    case InputKind::Minimize: MinimizeWindow(target); break;
    case InputKind::Restore: RestoreWindow(target); break;
    case InputKind::Close: SendMessage(target, WM_CLOSE, 0, 0); break;
    }
}

PendingInput Input(InputKind kind, HWND target) {
    PendingInput input;
    input.kind = kind;
    input.target = target;
    return input;
}

std::string CheckTopLevel(HWND window, bool mustBeActive) {
    std::string reason = CheckTarget(window, mustBeActive);
    // The kind is looked up only when CheckTarget gave no reason, since a missing window has no
    // state to read.
    if (reason.empty() && !IsTopLevelKind(*FindWindowState(window))) return "not a top-level window";
    return reason;
}
}  // namespace

namespace {
// The last number given out. It only grows, also across ResetPendingInput, so a number remembered
// from earlier input doesn't come back for a later one.
std::uint64_t gInputsNumbered = 0;
std::uint64_t gInputUnderWay = 0;
}  // namespace

void PerformInput(const MSG& msg) {
    auto found = gPending.find(msg.wParam);
    // An id without an entry, such as one cleared by a reset, is ignored.
    if (found == gPending.end()) return;
    PendingInput input = std::move(found->second);
    // Remove the entry before carrying it out: a handler may run its own message loop, which comes
    // back here and changes the map. It also keeps the input from being carried out twice.
    gPending.erase(found);
    // The checks were made at posting time, and the target may have been destroyed while the
    // message waited; then the input is dropped.
    if (!IsWindow(input.target)) return;
    // Input carried out inside other input changes the number twice. If the outer one is 1, the
    // inner one gets 2 and the rest of the outer one 3, so what was checked before the inner one
    // ran is not taken as still true. When the outer one ends the number is 0.
    const bool nested = gInputUnderWay != 0;
    gInputUnderWay = ++gInputsNumbered;
    Perform(input);
    gInputUnderWay = nested ? ++gInputsNumbered : 0;
}

std::uint64_t InputUnderWay() { return gInputUnderWay; }

void ResetPendingInput() {
    gPending.clear();
    gNextInput = 1;
    gInputUnderWay = 0;
}

std::string PostMenuCommand(HWND window, UINT commandId) {
    std::string reason = CheckTopLevel(window, true);
    if (!reason.empty()) return reason;
    HMENU menu = GetMenu(window);
    if (!menu) return "the menu is not on the window";
    const MenuItemState* item = FindMenuItem(menu, commandId);
    if (!item) return "no menu item " + std::to_string(commandId);
    // Either flag alone is enough to refuse the item.
    if (item->flags & (MF_GRAYED | MF_DISABLED)) return "menu item " + std::to_string(commandId) + " is greyed";
    PendingInput input = Input(InputKind::MenuCommand, window);
    input.command = commandId;
    return Queue(std::move(input));
}

std::string PostClick(HWND button) {
    std::string reason = CheckControl(button, WindowKind::Button, "a button");
    if (!reason.empty()) return reason;
    // A group box has the button kind and so passes CheckControl, but it is just a frame.
    if (FindWindowState(button)->isButtonOfType(BS_GROUPBOX)) return "a group box takes no clicks";
    return Queue(Input(InputKind::Click, button));
}

std::string PostTyping(HWND edit, const std::string& text) {
    std::string reason = CheckControl(edit, WindowKind::Edit, "an edit field");
    if (!reason.empty()) return reason;
    if (FindWindowState(edit)->style & ES_READONLY) return "read-only";
    PendingInput input = Input(InputKind::Typing, edit);
    input.text = text;
    return Queue(std::move(input));
}

std::string PostFocus(HWND control) {
    // No kind is asked for, so the focus may go to any window that passes the common checks.
    std::string reason = CheckTarget(control);
    return reason.empty() ? Queue(Input(InputKind::Focus, control)) : reason;
}

std::string PostSelection(HWND list, const std::vector<int>& items) {
    std::string reason = CheckList(list, items);
    if (!reason.empty()) return reason;
    PendingInput input = Input(InputKind::Selection, list);
    input.items = items;
    return Queue(std::move(input));
}

std::string PostDoubleClick(HWND list, int item) {
    // A single item satisfies the count check for both kinds of list box, so only its range can be
    // refused here.
    std::string reason = CheckList(list, {item});
    if (!reason.empty()) return reason;
    PendingInput input = Input(InputKind::DoubleClick, list);
    input.items = {item};
    return Queue(std::move(input));
}

std::string PostKey(HWND window, WPARAM virtualKey, bool shift) {
    std::string reason = CheckTarget(window);
    if (!reason.empty()) return reason;
    // Keys are sorted out here because PerformKey passes on whatever it is given. The window may
    // be a dialog or a control in it, as PerformKey looks up the top-level window.
    switch (virtualKey) {
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_TAB:
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT: break;
    default: return "unknown key";
    }
    PendingInput input = Input(InputKind::Key, window);
    input.key = virtualKey;
    input.shift = shift;
    return Queue(std::move(input));
}

std::string PostScroll(HWND window, int bar, int code, int position) {
    std::string reason =
        bar == SB_CTL ? CheckControl(window, WindowKind::ScrollBar, "a scroll bar") : CheckTopLevel(window, true);
    if (!reason.empty()) return reason;
    if (bar != SB_CTL) {
        const WindowState& state = *FindWindowState(window);
        // A bar other than SB_VERT is taken as the horizontal one, the same choice PerformScroll
        // makes when it picks the message.
        if (!(bar == SB_VERT ? state.vscroll : state.hscroll).shown()) return "the scroll bar is hidden";
    }
    PendingInput input = Input(InputKind::Scroll, window);
    input.bar = bar;
    input.code = code;
    input.position = position;
    return Queue(std::move(input));
}

std::string PostResize(HWND window, int clientWidth, int clientHeight) {
    // Resizing, minimizing and restoring don't need the active window, but the window must still
    // be visible and enabled.
    std::string reason = CheckTopLevel(window, false);
    if (!reason.empty()) return reason;
    if (clientWidth <= 0 || clientHeight <= 0) return "the size must be positive";
    PendingInput input = Input(InputKind::Resize, window);
    input.size = SIZE{clientWidth, clientHeight};
    return Queue(std::move(input));
}

std::string PostMinimize(HWND window) {
    std::string reason = CheckTopLevel(window, false);
    return reason.empty() ? Queue(Input(InputKind::Minimize, window)) : reason;
}

std::string PostRestore(HWND window) {
    std::string reason = CheckTopLevel(window, false);
    return reason.empty() ? Queue(Input(InputKind::Restore, window)) : reason;
}

std::string PostClose(HWND window) {
    // Closing does need the active window, so a window can't be closed while another one holds the
    // input.
    std::string reason = CheckTopLevel(window, true);
    return reason.empty() ? Queue(Input(InputKind::Close, window)) : reason;
}
