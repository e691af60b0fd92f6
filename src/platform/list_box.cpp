// List boxes: sorted or in the order of adding, single or multiple selection. Failures answer
// LB_ERR; selecting from the program sends no notification. While redraw is off, the driver
// hears of changes only when it is switched on again.
#include <algorithm>

#include "platform/controls.h"
#include "platform/message_text.h"
#include "platform/text_compare.h"
#include "platform/window_ops.h"
#include "platform/windows.h"

namespace {
// Keeps the low 32 bits as a signed number, so 0xFFFFFFFF and a sign-extended 64-bit -1 both come
// out as -1.
int SignedParam(std::uint64_t value) { return static_cast<int>(static_cast<std::int32_t>(value)); }

// With redraw off only a flag for the kind of change is set, so a long run of additions costs the
// driver one notification when redraw returns.
void Changed(WindowRecord& list, ModelChange what) {
    if (!list.state.redraw) {
        (what == ModelChange::Items ? list.itemsChangePending : list.selectionChangePending) = true;
        return;
    }
    NotifyDriver(list.state.handle, what);
}

void RedrawSwitched(WindowRecord& list, bool on) {
    list.state.redraw = on;
    if (!on) return;
    HWND handle = list.state.handle;
    bool items = list.itemsChangePending;
    bool selection = list.selectionChangePending;
    // Both flags are copied and cleared before the driver is called, so that a change made during
    // the calls is not wiped out afterwards. From here on `list` is no longer read, only the
    // copies.
    list.itemsChangePending = list.selectionChangePending = false;
    if (items) NotifyDriver(handle, ModelChange::Items);
    if (selection) NotifyDriver(handle, ModelChange::Selection);
}

bool InRange(const WindowState& list, int index) { return index >= 0 && index < static_cast<int>(list.items.size()); }

// The caller must have checked `index`: -1 leaves nothing selected, anything else is used
// unchecked. The old index is tested because it is -1 when nothing was selected.
void SetSingleSelection(WindowState& list, int index) {
    if (InRange(list, list.currentSelection)) list.items[list.currentSelection].selected = false;
    list.currentSelection = index;
    if (index >= 0) list.items[index].selected = true;
}

// `index` must lie between 0 and the item count; the callers see to that. The current item keeps
// its text when it is pushed down: with currentSelection 2, inserting at 1 or 2 makes it 3,
// inserting at 3 leaves it.
LRESULT Insert(WindowRecord& record, int index, std::string_view text) {
    WindowState& list = record.state;
    list.items.insert(list.items.begin() + index, ListItem{std::string(text), false});
    if (list.currentSelection >= index) ++list.currentSelection;
    Changed(record, ModelChange::Items);
    return index;
}

// A binary search, so the items must already be in CompareForSorting order. Text equal to existing
// items goes after them: adding "c" to a, c, c gives 3.
int SortedPosition(const WindowState& list, std::string_view text) {
    auto after =
        std::upper_bound(list.items.begin(), list.items.end(), text,
                         [](std::string_view t, const ListItem& item) { return CompareForSorting(t, item.text) < 0; });
    return static_cast<int>(after - list.items.begin());
}

// Answers how many items are left. Deleting the current item leaves none current; deleting one
// above it moves the index up, so 3 becomes 2 when item 1 goes.
LRESULT Delete(WindowRecord& record, int index) {
    WindowState& list = record.state;
    if (!InRange(list, index)) return LB_ERR;
    list.items.erase(list.items.begin() + index);
    if (list.currentSelection == index) {
        list.currentSelection = -1;
    } else if (list.currentSelection > index) {
        --list.currentSelection;
    }
    Changed(record, ModelChange::Items);
    return static_cast<LRESULT>(list.items.size());
}

// From the item after `startAfter`, wrapping round to it.
LRESULT Find(const WindowState& list, int startAfter, std::string_view text, bool exact) {
    int count = static_cast<int>(list.items.size());
    // An index out of range, such as -1, starts the search at the top. With 4 items and startAfter
    // 2 the order is 3, 0, 1, 2, so the starting item itself is tried last. An empty list never
    // reaches the division by `count`.
    int start = InRange(list, startAfter) ? startAfter + 1 : 0;
    for (int k = 0; k < count; ++k) {
        int index = (start + k) % count;
        const std::string& item = list.items[index].text;
        if (exact ? EqualsIgnoringCase(item, text) : StartsWithIgnoringCase(item, text)) return index;
    }
    return LB_ERR;
}

// Index -1 sets or clears every item and leaves the caret where it was. A single index becomes the
// caret item even when it is being deselected.
LRESULT SetSel(WindowRecord& record, bool select, int index) {
    WindowState& list = record.state;
    if (!IsMultipleSelection(list)) return LB_ERR;
    if (index == -1) {
        for (ListItem& item : list.items) item.selected = select;
    } else if (InRange(list, index)) {
        list.items[index].selected = select;
        list.currentSelection = index;
    } else {
        return LB_ERR;
    }
    Changed(record, ModelChange::Selection);
    return LB_OKAY;
}

// Index -1 clears the selection and still answers LB_ERR, as Windows does, so a caller cannot take
// that answer for a failure. Multiple-selection lists refuse the call and are changed through
// SetSel.
LRESULT SetCurSel(WindowRecord& record, int index) {
    WindowState& list = record.state;
    if (IsMultipleSelection(list) || index < -1 || index >= static_cast<int>(list.items.size())) return LB_ERR;
    SetSingleSelection(list, index);
    Changed(record, ModelChange::Selection);
    return index == -1 ? LB_ERR : index;
}
}  // namespace

// Decides which selection messages a list accepts: LB_SETSEL and LB_GETSELCOUNT need a
// multiple-selection list, LB_SETCURSEL a single-selection one.
bool IsMultipleSelection(const WindowState& list) { return (list.style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }

LRESULT ListBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* record = FindWindowRecord(window);
    if (!record) return LB_ERR;
    WindowState& list = record->state;
    int count = static_cast<int>(list.items.size());
    switch (message) {
    case LB_ADDSTRING: {
        std::string_view text = TextInOf(lParam);
        return Insert(*record, (list.style & LBS_SORT) ? SortedPosition(list, text) : count, text);
    }
    // The position is taken as given, even in a list with LBS_SORT; -1 means the end.
    case LB_INSERTSTRING: {
        int index = SignedParam(wParam);
        if (index == -1) index = count;
        if (index < 0 || index > count) return LB_ERR;
        return Insert(*record, index, TextInOf(lParam));
    }
    case LB_DELETESTRING: return Delete(*record, SignedParam(wParam));
    case LB_RESETCONTENT:
        list.items.clear();
        // The old index would point into a list that is now empty.
        list.currentSelection = -1;
        Changed(*record, ModelChange::Items);
        return LB_OKAY;
    // Here the index travels in lParam and the on/off flag in wParam, unlike the other messages
    // that take an index.
    case LB_SETSEL: return SetSel(*record, wParam != 0, SignedParam(static_cast<std::uint64_t>(lParam)));
    case LB_SETCURSEL: return SetCurSel(*record, SignedParam(wParam));
    case LB_GETSEL: {
        int index = SignedParam(wParam);
        return InRange(list, index) ? (list.items[index].selected ? 1 : 0) : LB_ERR;
    }
    // For a multiple-selection list this is the caret item, whether or not it is selected.
    case LB_GETCURSEL: return InRange(list, list.currentSelection) ? list.currentSelection : LB_ERR;
    case LB_GETTEXT: {
        int index = SignedParam(wParam);
        std::string* out = TextOutOf(lParam);
        if (!InRange(list, index) || !out) return LB_ERR;
        *out = list.items[index].text;
        return static_cast<LRESULT>(out->size());
    }
    case LB_GETTEXTLEN: {
        int index = SignedParam(wParam);
        return InRange(list, index) ? static_cast<LRESULT>(list.items[index].text.size()) : LB_ERR;
    }
    case LB_GETCOUNT: return count;
    case LB_FINDSTRING: return Find(list, SignedParam(wParam), TextInOf(lParam), false);
    case LB_FINDSTRINGEXACT: return Find(list, SignedParam(wParam), TextInOf(lParam), true);
    case LB_GETSELCOUNT:
        if (!IsMultipleSelection(list)) return LB_ERR;
        return std::count_if(list.items.begin(), list.items.end(), [](const ListItem& item) { return item.selected; });
    case WM_SETREDRAW: RedrawSwitched(*record, wParam != 0); return 0;
    case WM_SETFOCUS: NotifyParent(window, LBN_SETFOCUS); return 0;
    case WM_KILLFOCUS: NotifyParent(window, LBN_KILLFOCUS); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

// Replaces the whole selection and reports one change to the driver, however many items are given.
// Indexes out of range are not marked.
void SelectListItems(HWND window, const std::vector<int>& items) {
    WindowRecord* record = FindWindowRecord(window);
    if (!record) return;
    WindowState& list = record->state;
    for (ListItem& item : list.items) item.selected = false;
    for (int index : items) {
        if (InRange(list, index)) list.items[index].selected = true;
    }
    if (!items.empty()) {
        // Given 2, 5, 3, a multiple-selection list puts its caret on 3, the last, and a
        // single-selection list takes 2, the first. With no items given, only the single-selection
        // list loses its current item.
        list.currentSelection = IsMultipleSelection(list) ? items.back() : items.front();
    } else if (!IsMultipleSelection(list)) {
        list.currentSelection = -1;
    }
    Changed(*record, ModelChange::Selection);
}
