// Creating, destroying, showing, enabling and sizing windows; the default window procedure.
#include "platform/windows.h"

#include <algorithm>

#include "platform/message_text.h"
#include "platform/painting_internal.h"
#include "platform/utf8_text.h"
#include "platform/window_classes.h"
#include "platform/window_ops.h"

namespace {
// What the frame adds around the client area; the driver is told whether there is a menu. Outer
// size minus this gives the client size.
SIZE FrameExtra(const WindowState& state) { return CurrentDriver().frameExtra(bool(state.menu)); }

SIZE SizeOf(const RECT& rect) { return SIZE{rect.right - rect.left, rect.bottom - rect.top}; }

// Destroys owned windows first, then sends WM_DESTROY, then destroys the children, and frees the
// record last. The window must exist on entry. `parentDying` says that the parent's child list is
// going away too and needs no editing.
void DestroyTree(HWND window, bool parentDying) {
    if (IsTopLevelKind(FindWindowRecord(window)->state)) {
        // TopLevelWindows returns a copy, so the recursive calls can remove entries from the real
        // list during the loop. The lookup skips windows that went away meanwhile.
        for (HWND other : TopLevelWindows()) {
            const WindowRecord* owned = FindWindowRecord(other);
            if (owned && owned->state.owner == window) DestroyTree(other, false);
        }
    }
    ForgetFocusWithin(window);
    SendMessage(window, WM_DESTROY, 0, 0);
    // Looked up only after the message, because a WM_DESTROY handler may itself destroy this
    // window.
    WindowRecord* record = FindWindowRecord(window);
    if (!record) return;
    // Copied because a child's handler may destroy a sibling, which erases it from the parent's
    // list in the middle of the loop.
    std::vector<HWND> children = record->state.children;
    for (HWND child : children) {
        if (FindWindowRecord(child)) DestroyTree(child, true);
    }
    if (IsTopLevelKind(record->state)) {
        RemoveTopLevel(window);
    } else if (!parentDying) {
        if (WindowRecord* parent = FindWindowRecord(record->state.parent)) {
            auto& siblings = parent->state.children;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
        }
    }
    ForgetPaint(window);
    // Comes before the record is freed, so the driver can still read the window's state when it
    // hears of the end.
    NotifyDriver(window, ModelChange::Destroyed);
    FreeWindowRecord(window);
}
}  // namespace

HWND CreateWindowFromSpec(const WindowSpec& spec) {
    WindowRecord& record = NewWindowRecord();
    WindowState& state = record.state;
    HWND window = state.handle;
    state.kind = spec.kind;
    state.className = spec.className;
    state.text = spec.text;
    state.style = spec.style;
    state.id = spec.id;
    state.parent = spec.parent;
    state.owner = spec.owner;
    state.rect = spec.rect;
    state.visible = (spec.style & WS_VISIBLE) != 0;
    state.enabled = (spec.style & WS_DISABLED) == 0;
    state.menu = spec.menu;
    state.lastMenu = spec.menu;
    state.resourceName = spec.resourceName;
    state.modal = spec.modal;
    state.fixedPitchFont = spec.fixedPitchFont;
    record.procedure = spec.procedure;
    record.dialogProcedure = spec.dialogProcedure;
    record.classStyle = spec.classStyle;

    SIZE size = SizeOf(spec.rect);
    if (IsTopLevelKind(state)) {
        SIZE frame = FrameExtra(state);
        // With an outer size of 640 by 480 and a frame extra of 8 by 46 the client area is 632 by
        // 434. A frame larger than the window gives 0, not a negative size.
        size = SIZE{std::max(0, size.cx - frame.cx), std::max(0, size.cy - frame.cy)};
        AddTopLevel(window);
    } else if (WindowRecord* parent = FindWindowRecord(spec.parent)) {
        parent->state.children.push_back(window);
    }
    state.clientSize = size;
    record.restoredClientSize = size;

    // The driver hears of the window before WM_CREATE, so that changes made by the handler concern
    // a window it already knows. State, lists and client size must be complete by this point.
    NotifyDriver(window, ModelChange::Created);
    if (SendMessage(window, WM_CREATE, 0, spec.createParam) == -1) {
        // The full way out is used because the window is already listed and known to the driver;
        // its procedure therefore gets WM_DESTROY as well.
        DestroyWindow(window);
        return HWND();
    }
    // Looked up again because the WM_CREATE handler may have destroyed or hidden the window.
    if (const WindowRecord* created = FindWindowRecord(window);
        created && created->state.visible && IsTopLevelKind(created->state))
        InvalidateRect(window, nullptr, TRUE);
    return window;
}

HWND CreateWindow(const std::string& className, const std::string& windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menuOrId, HINSTANCE instance) {
    const WindowClass* windowClass = FindWindowClass(className);
    if (!windowClass) return HWND();
    WindowSpec spec;
    spec.kind = windowClass->kind;
    spec.className = windowClass->info.lpszClassName;
    spec.text = windowName;
    spec.style = style;
    spec.procedure = windowClass->info.lpfnWndProc;
    spec.classStyle = windowClass->info.style;
    // Arrives as the lParam of WM_CREATE.
    spec.createParam = static_cast<LPARAM>(instance.value);
    if (style & WS_CHILD) {
        // A child needs a live parent, since its rectangle is relative to it; for other windows
        // the parent argument is merely the owner and may be none.
        if (!FindWindowRecord(parent)) return HWND();
        spec.parent = parent;
        // For a child the menu argument carries the control's number, not a menu.
        spec.id = static_cast<int>(menuOrId.value);
        spec.rect = RECT{x, y, x + width, y + height};
    } else {
        spec.owner = parent;
        spec.menu = menuOrId;
        if (!spec.menu && !windowClass->info.lpszMenuName.empty())
            spec.menu = LoadMenu(instance, windowClass->info.lpszMenuName);
        RECT fallback = CurrentDriver().defaultWindowRect();
        // x decides for both coordinates: when it is CW_USEDEFAULT, the y passed in is ignored.
        // Width does the same for height below.
        if (x == CW_USEDEFAULT) {
            x = fallback.left;
            y = fallback.top;
        }
        if (width == CW_USEDEFAULT) {
            width = fallback.right - fallback.left;
            height = fallback.bottom - fallback.top;
        }
        spec.rect = RECT{x, y, x + width, y + height};
    }
    return CreateWindowFromSpec(spec);
}

BOOL DestroyWindow(HWND window) {
    if (!FindWindowRecord(window)) return FALSE;
    DestroyTree(window, false);
    return TRUE;
}

BOOL IsWindow(HWND window) { return FindWindowRecord(window) ? TRUE : FALSE; }

// The answer tells whether the window was visible before the call, not whether the call worked.
// Minimizing also makes a hidden window visible.
BOOL ShowWindow(HWND window, int showCommand) {
    WindowRecord* record = FindWindowRecord(window);
    if (!record) return FALSE;
    bool wasVisible = record->state.visible;
    bool show = showCommand != SW_HIDE;
    if (show != wasVisible) {
        record->state.visible = show;
        NotifyDriver(window, ModelChange::State);
        if (show && IsTopLevelKind(record->state)) {
            InvalidateRect(window, nullptr, TRUE);
        } else if (!show && !IsTopLevelKind(record->state)) {
            // What the control covered shows through again.
            const WindowRecord* parent = FindWindowRecord(record->state.parent);
            // A control's rectangle is already in the parent's client coordinates, so it can be
            // invalidated there as it is. This is done for parents of kind TopLevel, not for
            // dialogs.
            if (parent && parent->state.kind == WindowKind::TopLevel)
                InvalidateRect(record->state.parent, &record->state.rect, TRUE);
        }
    }
    if (showCommand == SW_MINIMIZE || showCommand == SW_SHOWMINIMIZED) {
        MinimizeWindow(window);
    } else if (show) {
        RestoreWindow(window);
    }
    // The first window shown takes the focus when nobody has it; dialogs and controls do not get
    // it here. The handle is checked again because the messages sent above may have destroyed the
    // window.
    if (show && !GetFocus() && FindWindowRecord(window) && record->state.kind == WindowKind::TopLevel) SetFocus(window);
    return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window) {
    // A window counts as visible when it and each parent up to its top-level window are visible; a
    // broken parent chain answers FALSE. An owner's visibility plays no part.
    for (const WindowRecord* record = FindWindowRecord(window); record;
         record = IsTopLevelKind(record->state) ? nullptr : FindWindowRecord(record->state.parent)) {
        if (!record->state.visible) return FALSE;
        if (IsTopLevelKind(record->state)) return TRUE;
    }
    return FALSE;
}

BOOL EnableWindow(HWND window, BOOL enable) {
    WindowRecord* record = FindWindowRecord(window);
    if (!record) return FALSE;
    bool wasDisabled = !record->state.enabled;
    // True when the state is already as asked: a disabled window told to disable, or an enabled
    // one told to enable. Then neither the driver nor the window hears anything. The answer is
    // whether it was disabled before.
    if (wasDisabled == !enable) return wasDisabled ? TRUE : FALSE;
    record->state.enabled = enable != FALSE;
    NotifyDriver(window, ModelChange::State);
    SendMessage(window, WM_ENABLE, enable ? 1 : 0, 0);
    return wasDisabled ? TRUE : FALSE;
}

std::vector<HWND> GetTaskWindows() { return TopLevelWindows(); }

BOOL IsWindowEnabled(HWND window) {
    const WindowRecord* record = FindWindowRecord(window);
    return record && record->state.enabled ? TRUE : FALSE;
}

// Goes through the window's procedure, so a control can react to the new text, while GetWindowText
// below reads the record directly without a message.
void SetWindowText(HWND window, std::string_view text) { SendMessage(window, WM_SETTEXT, 0, text); }

std::string GetWindowText(HWND window) {
    const WindowRecord* record = FindWindowRecord(window);
    return record ? record->state.text : std::string();
}

int GetWindowText(HWND window, char* buffer, int bufferSize) {
    if (!buffer || bufferSize <= 0) return 0;
    std::string text = GetWindowText(window);
    // One byte is kept for the terminator. For "café" and a buffer of 5, four bytes are left,
    // which would cut the two-byte é, so "caf" is copied and 3 is returned.
    std::string_view fits = FitIntoBytes(text, static_cast<std::size_t>(bufferSize - 1));
    int count = static_cast<int>(fits.size());
    std::copy_n(fits.data(), count, buffer);
    buffer[count] = '\0';
    return count;
}

void ChangeClientSize(HWND window, SIZE size, WPARAM sizeKind) {
    WindowRecord* record = FindWindowRecord(window);
    if (!record) return;
    SIZE old = record->state.clientSize;
    record->state.clientSize = size;
    if (sizeKind != SIZE_MINIMIZED) {
        // A class redraw bit matters only if that dimension really changed.
        bool whole = ((record->classStyle & CS_HREDRAW) && size.cx != old.cx) ||
                     ((record->classStyle & CS_VREDRAW) && size.cy != old.cy);
        if (whole) {
            InvalidateRect(window, nullptr, TRUE);
        } else {
            // Growing from 300 by 200 to 400 by 250 invalidates {300, 0, 400, 250} and {0, 200,
            // 400, 250}; the corner is in both. Shrinking uncovers nothing new.
            if (size.cx > old.cx) {
                RECT strip{old.cx, 0, size.cx, size.cy};
                InvalidateRect(window, &strip, TRUE);
            }
            if (size.cy > old.cy) {
                RECT strip{0, old.cy, size.cx, size.cy};
                InvalidateRect(window, &strip, TRUE);
            }
        }
    }
    NotifyDriver(window, ModelChange::Geometry);
    // Sent last, when the stored size, the invalid area and the driver are up to date, so the
    // handler can query any of them. Each dimension travels as 16 bits.
    SendMessage(window, WM_SIZE, sizeKind,
                static_cast<LPARAM>(MAKELONG(static_cast<WORD>(size.cx), static_cast<WORD>(size.cy))));
}

void ResizeClient(HWND window, SIZE size) {
    WindowRecord* record = FindWindowRecord(window);
    if (!record) return;
    SIZE frame = FrameExtra(record->state);
    // The reverse of the step in MoveWindow: here the client size is given and the outer rectangle
    // is derived, with the top left corner staying put.
    record->state.rect.right = record->state.rect.left + size.cx + frame.cx;
    record->state.rect.bottom = record->state.rect.top + size.cy + frame.cy;
    record->minimized = false;
    record->restoredClientSize = size;
    ChangeClientSize(window, size, SIZE_RESTORED);
}

void MinimizeWindow(HWND window) {
    WindowRecord* record = FindWindowRecord(window);
    // A second call must stop here, or the saved size would be overwritten with 0 by 0 and
    // RestoreWindow would bring back an empty window.
    if (!record || record->minimized) return;
    record->restoredClientSize = record->state.clientSize;
    record->minimized = true;
    ChangeClientSize(window, SIZE{0, 0}, SIZE_MINIMIZED);
}

void RestoreWindow(HWND window) {
    WindowRecord* record = FindWindowRecord(window);
    if (!record || !record->minimized) return;
    // Cleared before the size changes, so a WM_SIZE handler that shows the window again does not
    // restore it a second time.
    record->minimized = false;
    ChangeClientSize(window, record->restoredClientSize, SIZE_RESTORED);
    InvalidateRect(window, nullptr, TRUE);
}

// The unnamed last argument, the repaint flag in Windows, has no effect.
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL) {
    WindowRecord* record = FindWindowRecord(window);
    if (!record) return FALSE;
    record->state.rect = RECT{x, y, x + width, y + height};
    if (IsTopLevelKind(record->state)) {
        SIZE frame = FrameExtra(record->state);
        ChangeClientSize(window, SIZE{std::max(0, width - frame.cx), std::max(0, height - frame.cy)}, SIZE_RESTORED);
    } else {
        // A control has no frame to subtract, so its client area is the whole rectangle. This path
        // invalidates nothing by itself.
        record->state.clientSize = SIZE{width, height};
        NotifyDriver(window, ModelChange::Geometry);
        SendMessage(window, WM_SIZE, SIZE_RESTORED,
                    static_cast<LPARAM>(MAKELONG(static_cast<WORD>(width), static_cast<WORD>(height))));
    }
    return TRUE;
}

void GetClientRect(HWND window, RECT* out) {
    if (!out) return;
    const WindowRecord* record = FindWindowRecord(window);
    *out = record ? RECT{0, 0, record->state.clientSize.cx, record->state.clientSize.cy} : RECT{};
}

void GetWindowRect(HWND window, RECT* out) {
    if (!out) return;
    const WindowRecord* record = FindWindowRecord(window);
    if (!record) {
        *out = RECT{};
        return;
    }
    RECT rect = record->state.rect;
    if (!IsTopLevelKind(record->state)) {
        // Parents are resolved by recursion up to the top-level window. A control at {10, 20, 60,
        // 40} whose parent starts at 100, 50 gives {110, 70, 160, 90}.
        RECT parent;
        GetWindowRect(record->state.parent, &parent);
        rect = RECT{rect.left + parent.left, rect.top + parent.top, rect.right + parent.left, rect.bottom + parent.top};
    }
    *out = rect;
}

HWND GetParent(HWND window) {
    const WindowRecord* record = FindWindowRecord(window);
    if (!record) return HWND();
    // For a top-level window this is the owner, which may be none.
    return IsTopLevelKind(record->state) ? record->state.owner : record->state.parent;
}

int GetDlgCtrlID(HWND control) {
    const WindowRecord* record = FindWindowRecord(control);
    return record ? record->state.id : 0;
}

// Messages not handled here answer 0, which WM_CREATE takes as consent.
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* record = FindWindowRecord(window);
    if (!record) return 0;
    switch (message) {
    case WM_SETTEXT:
        record->state.text = TextInOf(lParam);
        NotifyDriver(window, ModelChange::Text);
        return TRUE;
    case WM_GETTEXT: {
        std::string* out = TextOutOf(lParam);
        if (!out) return 0;
        *out = record->state.text;
        // The room includes a terminator, so a text of 5 bytes with wParam 5 is cut to at most 4,
        // at a character boundary.
        if (wParam > 0 && out->size() >= wParam) *out = FitIntoBytes(*out, wParam - 1);
        return static_cast<LRESULT>(out->size());
    }
    case WM_SETREDRAW: record->state.redraw = wParam != 0; return 0;
    case WM_PAINT:
        if (record->state.kind == WindowKind::TopLevel) {
            PAINTSTRUCT paint;
            // Painting nothing still has to settle the pending paint; the empty pair does that for
            // program windows, and ValidateRect does it for the other kinds.
            BeginPaint(window, &paint);
            EndPaint(window, &paint);
        } else {
            ValidateRect(window, nullptr);
        }
        return 0;
    // A program that wants to ask before closing must handle the message itself and not pass it
    // on.
    case WM_CLOSE: DestroyWindow(window); return 0;
    default: return 0;
    }
}
