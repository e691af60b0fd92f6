/*
 * Compares one parsed expect line with the window model and answers its outcome: carried out, exit
 * code 1 when the model differs, or exit code 2 when the line cannot be put to what is on screen,
 * such as a control that does not exist. CheckExpectation settles the questions about the main
 * window, its menu and its menu bar first. What remains goes to CheckActiveWindow when no message
 * box is up, and is answered from the box otherwise. The checks only read the model.
 */
#include "drivers/automation/expectations.h"

#include "drivers/automation/script_words.h"
#include "drivers/automation/window_dump.h"
#include "platform/text_compare.h"
#include "platform/windows.h"

namespace {

// An empty list becomes the word nothing, so that a failure message still reads as a sentence.
std::string QuotedList(const std::vector<std::string>& texts) {
    if (texts.empty()) return "nothing";
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : " ") + QuoteScriptWord(text);
    return joined;
}

// Both texts are fragments of one sentence: "control 5 checked" and "it is unchecked" give
// "expected control 5 checked, but it is unchecked". Callers build both before the result is
// known, so building them must work even when the check holds.
LineOutcome Holds(bool holds, const std::string& expected, const std::string& found) {
    if (holds) return CarriedOut();
    return ExpectationFailed("expected " + expected + ", but " + found);
}

// The comparison is exact, including case, unlike the one for dialog names.
LineOutcome CheckText(const std::string& what, const std::string& expected, const std::string& found) {
    return Holds(expected == found, what + " " + QuoteScriptWord(expected), "it is " + QuoteScriptWord(found));
}

// The active window as the expectations see it, when it is not a message box.
LineOutcome CheckActiveWindow(const ScriptLine& line, HWND active) {
    // This can be null, so the first switch tests it before use; FindControl does its own lookup
    // and answers a null handle for an unknown window.
    const WindowState* state = FindWindowState(active);
    switch (line.op) {
    case ScriptOp::ExpectDialog:
        return Holds(state && state->kind == WindowKind::Dialog && EqualsIgnoringCase(state->resourceName, line.name),
                     "dialog " + line.name, "the active window is " + DescribeWindow(active));
    case ScriptOp::ExpectCaption: return CheckText("caption", line.texts[0], state ? state->text : "");
    default: break;
    }
    // Everything left addresses a control by number, so it is looked up once for the whole second
    // switch. A missing control is exit code 2, not a failed expectation.
    HWND handle = FindControl(active, line.id);
    const WindowState* control = FindWindowState(handle);
    if (!control) return CannotCarryOut("no control " + std::to_string(line.id) + " in " + DescribeWindow(active));
    const std::string name = "control " + std::to_string(line.id);
    switch (line.op) {
    case ScriptOp::ExpectText: return CheckText(name + " to show", line.texts[0], control->text);
    // Any value other than 0 counts as checked.
    case ScriptOp::ExpectChecked: return Holds(control->check != 0, name + " checked", "it is unchecked");
    case ScriptOp::ExpectUnchecked: return Holds(control->check == 0, name + " unchecked", "it is checked");
    case ScriptOp::ExpectEnabled: return Holds(control->enabled, name + " enabled", "it is disabled");
    case ScriptOp::ExpectDisabled: return Holds(!control->enabled, name + " disabled", "it is enabled");
    case ScriptOp::ExpectVisible: return Holds(control->visible, name + " visible", "it is hidden");
    case ScriptOp::ExpectHidden: return Holds(!control->visible, name + " hidden", "it is visible");
    case ScriptOp::ExpectFocus: {
        const WindowState* focus = FindWindowState(GetFocus());
        // A control number only has meaning within its parent, so a focus outside the active
        // window is described as a window instead.
        std::string found = !focus                    ? "nothing has the focus"
                            : focus->parent == active ? "the focus is on control " + std::to_string(focus->id)
                                                      : "the focus is on " + DescribeWindow(focus->handle);
        // This compares addresses, so it relies on both lookups answering the same object for the
        // same window. The control is known to exist here, so having no focus at all fails.
        return Holds(focus == control, "the focus on " + name, found);
    }
    case ScriptOp::ExpectList:
    case ScriptOp::ExpectSelected: {
        if (control->kind != WindowKind::ListBox) return CannotCarryOut(name + " is not a list box");
        // The two operations differ only in which items they collect: the whole list, or just the
        // selected ones.
        bool selectedOnly = line.op == ScriptOp::ExpectSelected;
        std::vector<std::string> found;
        for (const ListItem& item : control->items) {
            if (!selectedOnly || item.selected) found.push_back(item.text);
        }
        // Order and number both count: a list holding a, b fails against b, a. A line without
        // texts expects an empty list or an empty selection.
        return Holds(found == line.texts, (selectedOnly ? "selected " : "list ") + QuotedList(line.texts),
                     name + " holds " + QuotedList(found));
    }
    default: return CannotCarryOut("not an expectation");
    }
}

// The main menu counts also while it is removed from the window.
LineOutcome CheckMenu(const ScriptLine& line, const WindowState* main) {
    const MenuState* menu = main ? FindMenuState(main->lastMenu) : nullptr;
    const MenuItemState* item = menu ? FindMenuItem(*menu, line.id) : nullptr;
    if (!item) return CannotCarryOut("no menu item " + std::to_string(line.id));
    // Windows has no bits for enabled and unchecked (both flags are 0), so those conditions are
    // read as the greyed or checked bit being absent.
    bool greyed = item->flags & MF_GRAYED, checked = item->flags & MF_CHECKED;
    const std::string name = "menu item " + std::to_string(line.id);
    switch (line.menuCondition) {
    case MenuItemCondition::Greyed: return Holds(greyed, name + " greyed", "it is enabled");
    case MenuItemCondition::Enabled: return Holds(!greyed, name + " enabled", "it is greyed");
    case MenuItemCondition::Checked: return Holds(checked, name + " checked", "it is unchecked");
    case MenuItemCondition::Unchecked: return Holds(!checked, name + " unchecked", "it is checked");
    }
    return CarriedOut();
}

}  // namespace

LineOutcome CheckExpectation(const ScriptLine& line, const ShownMessageBox* box) {
    HWND main = MainWindow();
    const WindowState* mainState = FindWindowState(main);
    switch (line.op) {
    case ScriptOp::ExpectMain: {
        // A box is tested apart from the top-level windows because it reaches this function as a
        // parameter.
        if (box) return ExpectationFailed("expected the main window, but " + DescribeMessageBox(*box) + " is open");
        for (HWND window : TopLevelWindows()) {
            if (IsDialog(window))
                return ExpectationFailed("expected the main window, but " + DescribeWindow(window) + " is open");
        }
        return CarriedOut();
    }
    // This and the two menu cases are answered even while a dialog or message box is open, because
    // they ask about the main window itself.
    case ScriptOp::ExpectWindow:
        return CheckText("the main window's text", line.texts[0], mainState ? mainState->text : "");
    case ScriptOp::ExpectMenu: return CheckMenu(line, mainState);
    case ScriptOp::ExpectMenubar: {
        // This looks at the menu attached now, where CheckMenu goes by lastMenu.
        bool on = mainState && mainState->menu;
        return Holds(on == line.menubarOn, line.menubarOn ? "the menu bar on" : "the menu bar off",
                     on ? "it is on" : "it is off");
    }
    default: break;
    }
    // From here on an open box takes the place of the active window. Its caption can be compared,
    // a dialog expectation fails with exit code 1, and questions about controls end with exit code
    // 2.
    if (!box) return CheckActiveWindow(line, ActiveInputWindow());
    if (line.op == ScriptOp::ExpectCaption) return CheckText("caption", line.texts[0], box->caption);
    if (line.op == ScriptOp::ExpectDialog)
        return ExpectationFailed("expected dialog " + line.name + ", but " + DescribeMessageBox(*box) + " is open");
    return CannotCarryOut("a message box has no controls: " + DescribeMessageBox(*box) + " is open");
}
