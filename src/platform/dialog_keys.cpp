// The keyboard in a dialog, as the dialog manager of the time handled it: each key is offered to
// the dialog's procedure first; then Tab moves between tab stops (a group of radio buttons is one),
// the arrows move within a group of radio buttons or through a list, Enter gives the focused push
// button or the default one, or a line break in a field that takes it, and Escape gives Cancel.
#include <algorithm>
#include <vector>

#include "platform/controls.h"
#include "platform/dialog_internal.h"
#include "platform/driver.h"
#include "platform/window_ops.h"
#include "platform/windows.h"

namespace {
bool CanTakeFocus(const WindowState* state) { return state && state->visible && state->enabled; }

bool IsTabStop(const WindowState* state) { return CanTakeFocus(state) && (state->style & WS_TABSTOP); }

// The radio buttons that follow each other in the dialog's order, labels between them allowed;
// any other control, a group box or a button with WS_GROUP starts another group.
struct Run {
    int first = 0, last = 0;
    bool holds(int index) const { return index >= first && index <= last; }
};

Run RadioRunAt(const std::vector<HWND>& children, int index) {
    const int count = static_cast<int>(children.size());
    auto radioAt = [&](int i) {
        const WindowState* state = FindWindowState(children[i]);
        return state && state->isRadioButton();
    };
    auto label = [&](int i) {
        const WindowState* state = FindWindowState(children[i]);
        return state && state->kind == WindowKind::Static;
    };
    auto startsGroup = [&](int i) { return (FindWindowState(children[i])->style & WS_GROUP) != 0; };
    Run run{index, index};
    for (int i = index; i > 0 && !startsGroup(i);) {
        int before = i - 1;
        while (before > 0 && label(before)) --before;
        if (!radioAt(before)) break;
        run.first = i = before;
    }
    for (int i = index + 1; i < count; ++i) {
        if (label(i)) continue;
        if (!radioAt(i) || startsGroup(i)) break;
        run.last = i;
    }
    return run;
}

// A group is entered at its checked button, else at its first that can take the focus.
HWND GroupEntry(const std::vector<HWND>& children, Run run) {
    HWND entry;
    for (int i = run.first; i <= run.last; ++i) {
        const WindowState* state = FindWindowState(children[i]);
        if (!CanTakeFocus(state) || !state->isRadioButton()) continue;
        if (state->check) return children[i];
        if (!entry) entry = children[i];
    }
    return entry;
}

int IndexOf(const std::vector<HWND>& children, HWND control) {
    auto found = std::find(children.begin(), children.end(), control);
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

// Up and Left to the button before, Down and Right to the one after, round the group; the
// button reached is clicked, as a person choosing it would.
void MoveInRadioGroup(HWND dialog, HWND button, bool forward) {
    const std::vector<HWND>& children = FindWindowState(dialog)->children;
    const int index = IndexOf(children, button);
    const Run run = RadioRunAt(children, index);
    const int size = run.last - run.first + 1;
    for (int step = 1; step < size; ++step) {
        const int offset = (index - run.first + (forward ? step : size - step)) % size;
        HWND next = children[run.first + offset];
        const WindowState* state = FindWindowState(next);
        if (!CanTakeFocus(state) || !state->isRadioButton()) continue;
        SetFocus(next);
        if (IsWindow(next)) ClickButton(next);
        return;
    }
}

int ListPageRows(const WindowState& list) {
    const int lineHeight = std::max<int>(1, CurrentDriver().dialogBaseUnits(FontSpec{}).cy);
    return std::max(1, (list.rect.bottom - list.rect.top) / lineHeight - 1);
}

// A single-selection list selects the item the caret reaches; a multiple-selection one moves
// its caret only, and Space or a click chooses.
void MoveInList(HWND list, WPARAM key) {
    const WindowState* state = FindWindowState(list);
    const int count = static_cast<int>(state->items.size());
    if (count == 0) return;
    const int page = ListPageRows(*state);
    int delta = 1;
    switch (key) {
    case VK_UP: delta = -1; break;
    case VK_PRIOR: delta = -page; break;
    case VK_NEXT: delta = page; break;
    default: break;
    }
    const int caret = state->currentSelection;
    const int target = caret < 0 ? 0 : std::clamp(caret + delta, 0, count - 1);
    if (IsMultipleSelection(*state)) {
        if (WindowRecord* record = FindWindowRecord(list)) {
            record->state.currentSelection = target;
            NotifyDriver(list, ModelChange::Selection);
        }
        return;
    }
    if (target == caret) return;
    SelectListItems(list, {target});
    if (state->style & LBS_NOTIFY) NotifyParent(list, LBN_SELCHANGE);
}

HWND DefaultPushButton(const WindowState& dialog) {
    for (HWND child : dialog.children) {
        const WindowState* control = FindWindowState(child);
        if (control && control->isButtonOfType(BS_DEFPUSHBUTTON)) return child;
    }
    return HWND();
}

// A focused push button of the dialog is its default while it has the focus.
HWND EnterButton(HWND dialog, HWND focus) {
    const WindowState* focused = FindWindowState(focus);
    if (focused && focused->parent == dialog &&
        (focused->isButtonOfType(BS_PUSHBUTTON) || focused->isButtonOfType(BS_DEFPUSHBUTTON))) {
        return focus;
    }
    return DefaultPushButton(*FindWindowState(dialog));
}

void SendCommand(HWND dialog, int id, HWND control) {
    SendMessage(dialog, WM_COMMAND, MAKELONG(static_cast<WORD>(id), BN_CLICKED), HandleToLParam(control));
}

void PressEnter(HWND dialog, HWND focus) {
    HWND button = EnterButton(dialog, focus);
    if (button && IsWindowEnabled(button)) {
        SendCommand(dialog, GetDlgCtrlID(button), button);
    } else {
        SendCommand(dialog, IDOK, GetDlgItem(dialog, IDOK));
    }
}

void PressArrow(HWND dialog, HWND focus, WPARAM key) {
    const WindowState* focused = FindWindowState(focus);
    if (!focused || focused->parent != dialog) return;
    if (focused->kind == WindowKind::ListBox) {
        MoveInList(focus, key);
    } else if (focused->isRadioButton() && (key == VK_UP || key == VK_DOWN)) {
        MoveInRadioGroup(dialog, focus, key == VK_DOWN);
    } else {
        SendMessage(focus, WM_KEYDOWN, key, 0);
    }
}
}  // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    const WindowState* state = FindWindowState(dialog);
    if (!state) return HWND();
    const std::vector<HWND>& children = state->children;
    const int count = static_cast<int>(children.size());
    const int from = IndexOf(children, control);
    const bool fromRadio = from >= 0 && FindWindowState(children[from])->isRadioButton();
    const Run left = fromRadio ? RadioRunAt(children, from) : Run{from, from};
    for (int step = 1; step <= count; ++step) {
        int index = previous ? from - step : from + step;
        if (from < 0) index = previous ? count - step : step - 1;
        index = (index % count + count) % count;
        if (left.holds(index) && index != from) continue;
        const WindowState* candidate = FindWindowState(children[index]);
        if (!IsTabStop(candidate)) continue;
        if (candidate->isRadioButton()) {
            const Run run = RadioRunAt(children, index);
            if (run.holds(from)) continue;
            return GroupEntry(children, run);
        }
        return children[index];
    }
    return HWND();
}

void PerformDialogKey(HWND dialog, WPARAM key, bool shift) {
    HWND focus = GetFocus();
    const WindowState* focused = FindWindowState(focus);
    if (key == VK_RETURN && IsWithin(focus, dialog) && focused && focused->takesEnter()) {
        TypeIntoEdit(focus, focused->text + "\r\n");
        return;
    }
    const WPARAM offered = key | (shift ? DIALOGKEY_SHIFT : 0);
    if (SendMessage(dialog, WM_DIALOGKEY, offered, HandleToLParam(focus))) return;
    if (!IsWindow(dialog)) return;
    switch (key) {
    case VK_ESCAPE: SendCommand(dialog, IDCANCEL, GetDlgItem(dialog, IDCANCEL)); return;
    case VK_RETURN: PressEnter(dialog, focus); return;
    case VK_TAB: {
        HWND next = GetNextDlgTabItem(dialog, IsWithin(focus, dialog) ? focus : HWND(), shift);
        if (next) SetFocus(next);
        return;
    }
    default: PressArrow(dialog, focus, key); return;
    }
}
