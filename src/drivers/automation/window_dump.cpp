/*
 * Turns the model's state of a dialog, message box or main window into text, either whole dumps or
 * one-line descriptions. Window handles are looked up through FindWindowState on each call, so
 * nothing is kept between calls. DumpDialog and DumpMainWindow write their heading and then hand
 * the state to DumpControls, which goes through the children. Captions, texts and items pass
 * through QuoteScriptWord, so a blank or quote inside one cannot split it into several words.
 */
#include "drivers/automation/window_dump.h"

#include "drivers/automation/script_words.h"
#include "platform/inspection.h"
#include "platform/windows.h"

namespace {

bool IsCheckable(const WindowState& control) {
    return control.isButtonOfType(BS_CHECKBOX) || control.isButtonOfType(BS_AUTOCHECKBOX) || control.isRadioButton();
}

void DumpControl(std::ostream& out, const WindowState& control, HWND focus) {
    out << "control " << control.id << ' ' << ControlKindName(control) << ' ' << QuoteScriptWord(control.text)
        << (control.visible ? " visible" : " hidden") << (control.enabled ? " enabled" : " disabled");
    // Any non-zero check counts as checked; other kinds get neither word.
    if (IsCheckable(control)) out << (control.check ? " checked" : " unchecked");
    if (control.handle == focus) out << " focus";
    if (control.kind == WindowKind::Edit && control.textLimit > 0) out << " limit " << control.textLimit;
    out << '\n';
    // Positions start at 0, so the first item is #0; a control without items adds no lines.
    for (std::size_t i = 0; i < control.items.size(); ++i) {
        out << "  item #" << i << ' ' << QuoteScriptWord(control.items[i].text)
            << (control.items[i].selected ? " selected" : "") << '\n';
    }
    if (control.kind == WindowKind::ScrollBar) {
        out << "  range " << control.control.minimum << ' ' << control.control.maximum << " position "
            << control.control.position << '\n';
    }
}

void DumpControls(std::ostream& out, const WindowState& parent) {
    // Read once for the whole list; when the focus is outside these children, no line is marked.
    HWND focus = GetFocus();
    for (HWND child : parent.children) {
        if (const WindowState* control = FindWindowState(child)) DumpControl(out, *control, focus);
    }
}

void DumpScroll(std::ostream& out, const char* name, const ScrollState& bar) {
    out << name << ' ' << bar.minimum << ' ' << bar.maximum << ' ' << bar.position << '\n';
}

}  // namespace

std::string ControlKindName(const WindowState& control) {
    switch (control.kind) {
    case WindowKind::Static: return "static";
    case WindowKind::Edit: return "edit";
    case WindowKind::ListBox: return "listbox";
    case WindowKind::ScrollBar: return "scrollbar";
    case WindowKind::Button:
        // The type is a number, not a set of flags: BS_AUTORADIOBUTTON (9) contains the bit of
        // BS_DEFPUSHBUTTON (1), so the masked value is compared whole.
        switch (control.style & BS_TYPEMASK) {
        case BS_PUSHBUTTON: return "pushbutton";
        case BS_DEFPUSHBUTTON: return "defpushbutton";
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX: return "checkbox";
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return "radiobutton";
        case BS_GROUPBOX: return "groupbox";
        default: return "button";
        }
    case WindowKind::Dialog: return "dialog";
    case WindowKind::TopLevel: return "window";
    }
    return "window";
}

std::string DescribeWindow(HWND window) {
    const WindowState* state = FindWindowState(window);
    if (!state) return "no window";
    // Every kind but Dialog gets the main window's wording, even a control, so callers pass a
    // top-level handle.
    if (state->kind == WindowKind::Dialog) return "dialog " + state->resourceName + " " + QuoteScriptWord(state->text);
    return "the main window " + QuoteScriptWord(state->text);
}

std::string DescribeMessageBox(const ShownMessageBox& box) {
    return "message box " + QuoteScriptWord(box.caption) + " " + QuoteScriptWord(box.text);
}

void DumpDialog(std::ostream& out, HWND dialog) {
    const WindowState* state = FindWindowState(dialog);
    // An unknown handle writes nothing, where DescribeWindow would answer "no window".
    if (!state) return;
    out << "dialog " << state->resourceName << ' ' << QuoteScriptWord(state->text) << '\n';
    DumpControls(out, *state);
}

void DumpMessageBox(std::ostream& out, const ShownMessageBox& box) {
    // The description has no line end, so the button names follow on the same line.
    out << DescribeMessageBox(box);
    for (const MessageBoxButton& button : MessageBoxButtons(box.style)) out << ' ' << button.name;
    out << '\n';
}

void DumpMainWindow(std::ostream& out, HWND main) {
    const WindowState* state = FindWindowState(main);
    if (!state) return;
    out << "window " << QuoteScriptWord(state->text) << '\n';
    out << "client " << state->clientSize.cx << ' ' << state->clientSize.cy << '\n';
    // The inspection ends its own lines, as none is ended for it here before the controls follow.
    if (const Inspection* inspection = FindInspection("window")) (*inspection)(out);
    DumpControls(out, *state);
    DumpScroll(out, "vscroll", state->vscroll);
    DumpScroll(out, "hscroll", state->hscroll);
}
