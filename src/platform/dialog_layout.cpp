// Dialog templates become windows: dialog units are converted to pixels from the dialog font's
// base units, 4 units to the average character width and 8 to the character height.
#include <array>

#include "platform/controls.h"
#include "platform/dialog_internal.h"
#include "platform/text_compare.h"
#include "platform/window_ops.h"
#include "platform/windows.h"

namespace {
// Judges by the name alone, in any letter case and anywhere in it: "Courier New" matches through
// "courier". No font is opened.
bool IsFixedPitchFace(std::string_view face) {
    std::string lower = LowerCase(face);
    for (std::string_view word : std::array<std::string_view, 4>{"courier", "fixed", "terminal", "mono"}) {
        if (lower.find(word) != std::string::npos) return true;
    }
    return false;
}

FontSpec DialogFont(const DialogTemplate& dialog) {
    FontSpec font;
    // Without a face the default spec stays, so the dialog is measured in the system font.
    if (dialog.fontFace.empty()) return font;
    // Must be 0, or the spec would still name the stock font instead of the face and size set
    // below.
    font.stockId = 0;
    font.pointSize = dialog.fontPointSize;
    font.fixedPitch = IsFixedPitchFace(dialog.fontFace);
    font.face = dialog.fontFace;
    return font;
}

WindowKind KindOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::Edit: return WindowKind::Edit;
    case ControlKind::Button: return WindowKind::Button;
    case ControlKind::ListBox: return WindowKind::ListBox;
    case ControlKind::ScrollBar: return WindowKind::ScrollBar;
    // Every control kind not listed above is shown as a static control.
    default: return WindowKind::Static;
    }
}

bool IsTabStopByDefault(const DialogItemTemplate& item) {
    switch (item.kind) {
    case ControlKind::Edit:
    case ControlKind::ListBox: return true;
    // The button type is a value within the style bits, so it is masked out before the comparison.
    // Group boxes are left out of the default tab stops.
    case ControlKind::Button: return (item.style & BS_TYPEMASK) != BS_GROUPBOX;
    default: return false;
    }
}

// A style without WS_CHILD holds only the control's own bits: the script's defaults apply.
// Edits, buttons and lists are always tab stops.
DWORD EffectiveStyle(const DialogItemTemplate& item) {
    DWORD style = item.style;
    // A style that already has WS_CHILD is taken as complete: if it lacks WS_VISIBLE, the control
    // stays hidden.
    if (!(style & WS_CHILD)) style |= WS_CHILD | WS_VISIBLE;
    if (IsTabStopByDefault(item)) style |= WS_TABSTOP;
    return style;
}

// Integer arithmetic that drops fractions: with a base of 8 by 16, 10 units give 20 pixels either
// way.
struct UnitConverter {
    SIZE base;
    int x(int units) const { return units * base.cx / 4; }
    int y(int units) const { return units * base.cy / 8; }
    // Converts the edges, not the width and height, so that items touching in dialog units also
    // touch in pixels. With base.cx 7, left 1 and width 1 run from pixel 1 to 3, while the width
    // converted alone would give 1.
    RECT rect(int left, int top, int width, int height) const {
        return RECT{x(left), y(top), x(left + width), y(top + height)};
    }
};
}  // namespace

HWND BuildDialog(const DialogTemplate& dialog, HWND owner, DialogProcedure procedure, bool modal) {
    FontSpec font = DialogFont(dialog);
    Driver& driver = CurrentDriver();
    UnitConverter units{driver.dialogBaseUnits(font)};
    RECT ownerRect;
    GetWindowRect(owner, &ownerRect);
    SIZE frame = driver.frameExtra(false);
    RECT client = units.rect(dialog.x, dialog.y, dialog.cx, dialog.cy);

    WindowSpec spec;
    spec.kind = WindowKind::Dialog;
    spec.className = "#32770";
    spec.text = dialog.caption;
    // The window starts hidden whatever the template says. OpenDialog reads WS_VISIBLE from the
    // template later, once the dialog has been initialised.
    spec.style = dialog.style & ~WS_VISIBLE;
    // The template's position counts from the owner's window rectangle. The frame is added to the
    // right and bottom only, so the client area keeps the template's size: 200 pixels of client
    // width and 6 of frame make a window 206 wide.
    spec.rect = RECT{ownerRect.left + client.left, ownerRect.top + client.top, ownerRect.left + client.right + frame.cx,
                     ownerRect.top + client.bottom + frame.cy};
    spec.owner = owner;
    spec.procedure = DialogWindowProcedure;
    spec.dialogProcedure = procedure;
    spec.resourceName = dialog.name;
    spec.modal = modal;
    spec.fixedPitchFont = font.fixedPitch;
    HWND window = CreateWindowFromSpec(spec);
    // Looked up rather than compared with 0, so a handle whose window is already gone also counts
    // as failure.
    if (!FindWindowRecord(window)) return HWND();

    for (const DialogItemTemplate& item : dialog.items) {
        WindowSpec control;
        control.kind = KindOf(item.kind);
        control.className = ControlClassName(control.kind);
        control.text = item.text;
        control.style = EffectiveStyle(item);
        // Relative to the dialog, so the owner's offset is not added here.
        control.rect = units.rect(item.x, item.y, item.cx, item.cy);
        control.parent = window;
        control.id = item.id;
        control.procedure = ControlProcedure(control.kind);
        CreateWindowFromSpec(control);
    }
    return window;
}

HWND FirstTabStop(HWND dialog) {
    const WindowRecord* record = FindWindowRecord(dialog);
    if (!record) return HWND();
    for (HWND child : record->state.children) {
        const WindowRecord* control = FindWindowRecord(child);
        // Visibility and enabling come from the current state, not from the style bits, which
        // describe how the control was created.
        if (control && (control->state.style & WS_TABSTOP) && control->state.visible && control->state.enabled)
            return child;
    }
    return HWND();
}
