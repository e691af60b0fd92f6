/*
 * Translates one parsed script line into one posted input. DeliverInput picks the target window
 * and handles what concerns a whole window; the rest goes to DeliverToControl, which looks up the
 * control and, for list lines, has ResolveItems turn items into positions. Lookups come before
 * posting, so a refused line leaves no input behind.
 */
#include "drivers/automation/input_lines.h"

#include "drivers/automation/window_dump.h"
#include "platform/input.h"

namespace {

bool IsMultipleSelection(const WindowState& list) { return list.style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL); }

// An empty refusal from a Post function means that the input was accepted.
LineOutcome PostedOrRefused(const std::string& refusal) {
    return refusal.empty() ? CarriedOut() : CannotCarryOut(refusal);
}

// Appends positions in script order. After a failure `positions` may hold the items found earlier,
// so check the outcome before using it.
LineOutcome ResolveItems(const ScriptLine& line, const WindowState& list, std::vector<int>& positions) {
    if (list.kind != WindowKind::ListBox)
        return CannotCarryOut("control " + std::to_string(line.id) + " is not a list box");
    // A multiple-selection list also takes no items at all, which posts an empty selection.
    if (line.op == ScriptOp::Select && !IsMultipleSelection(list) && line.items.size() != 1)
        return CannotCarryOut("list " + std::to_string(line.id) + " takes one item at a time");
    for (const ItemRef& item : line.items) {
        int position = FindListItem(list, item);
        if (position < 0)
            return CannotCarryOut("no item " + DescribeItem(item) + " in list " + std::to_string(line.id));
        positions.push_back(position);
    }
    return CarriedOut();
}

// Lines addressed to a control of the window that takes input.
LineOutcome DeliverToControl(const ScriptLine& line, HWND window) {
    if (line.op == ScriptOp::ScrollControl && !IsDialog(window)) return CannotCarryOut("no dialog is open");
    HWND control = FindControl(window, line.id);
    const WindowState* state = FindWindowState(control);
    // A number without a control shows up here as a missing state, before `state` is dereferenced
    // below.
    if (!state) return CannotCarryOut("no control " + std::to_string(line.id) + " in " + DescribeWindow(window));
    switch (line.op) {
    case ScriptOp::Click: return PostedOrRefused(PostClick(control));
    case ScriptOp::Type: return PostedOrRefused(PostTyping(control, line.texts[0]));
    case ScriptOp::Focus: return PostedOrRefused(PostFocus(control));
    case ScriptOp::ScrollControl:
        return PostedOrRefused(PostScroll(control, SB_CTL, line.scrollCode, line.scrollPosition));
    default: break;
    }
    // Select and DoubleClick are the input operations left at this point; both need list
    // positions.
    std::vector<int> positions;
    LineOutcome resolved = ResolveItems(line, *state, positions);
    if (!resolved.carriedOut()) return resolved;
    if (line.op == ScriptOp::Select) return PostedOrRefused(PostSelection(control, positions));
    // The parser gives a dblclick line exactly one item, so a resolved line has a first position.
    return PostedOrRefused(PostDoubleClick(control, positions[0]));
}

}  // namespace

LineOutcome DeliverInput(const ScriptLine& line) {
    // Commands, window scrolling and resizing go to the main window even while another takes
    // input; keys, closing and control lines follow the active window.
    HWND main = MainWindow();
    HWND window = ActiveInputWindow();
    switch (line.op) {
    case ScriptOp::Command: return PostedOrRefused(PostMenuCommand(main, static_cast<UINT>(line.id)));
    case ScriptOp::Key: {
        // The main window takes the keys that scroll; the others belong to dialogs.
        const bool scrolls = line.key != VK_RETURN && line.key != VK_ESCAPE && line.key != VK_TAB;
        if (!IsDialog(window) && !scrolls) return CannotCarryOut("no dialog is open");
        return PostedOrRefused(PostKey(window, line.key, line.shift));
    }
    case ScriptOp::ScrollWindow:
        return PostedOrRefused(PostScroll(main, line.bar, line.scrollCode, line.scrollPosition));
    case ScriptOp::Resize: return PostedOrRefused(PostResize(main, line.width, line.height));
    case ScriptOp::Minimize: return PostedOrRefused(PostMinimize(main));
    case ScriptOp::Restore: return PostedOrRefused(PostRestore(main));
    case ScriptOp::Close: return PostedOrRefused(PostClose(window));
    default: return DeliverToControl(line, window);
    }
}
