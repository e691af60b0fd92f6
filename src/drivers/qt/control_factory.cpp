/*
 * Picks the control class from the model's kind, and from the style where one kind covers two
 * classes. The caller owns the Control that comes back.
 */
#include "drivers/qt/control_factory.h"

#include "drivers/qt/button_controls.h"
#include "drivers/qt/edit_controls.h"
#include "drivers/qt/list_box_control.h"
#include "drivers/qt/scroll_bar_control.h"
#include "drivers/qt/static_control.h"

std::unique_ptr<Control> MakeControl(const WindowState& state, QWidget* parent, InputTracker& input) {
    switch (state.kind) {
    case WindowKind::Static: return std::make_unique<StaticControl>(state, parent, input);
    case WindowKind::Edit:
        // ES_MULTILINE is a single flag, so a plain bit test is enough.
        if (state.style & ES_MULTILINE) {
            return std::make_unique<MultiLineEditControl>(state, parent, input);
        }
        return std::make_unique<LineEditControl>(state, parent, input);
    case WindowKind::Button:
        // Group boxes share the Button kind, so they must be picked out before the general button
        // class.
        if (state.isButtonOfType(BS_GROUPBOX)) {
            return std::make_unique<GroupBoxControl>(state, parent, input);
        }
        return std::make_unique<ButtonControl>(state, parent, input);
    case WindowKind::ListBox: return std::make_unique<ListBoxControl>(state, parent, input);
    case WindowKind::ScrollBar: return std::make_unique<ScrollBarControl>(state, parent, input);
    case WindowKind::TopLevel:
    case WindowKind::Dialog: break;
    }
    // Top-level windows and dialogs are not controls and give null, which callers must expect.
    return nullptr;
}
