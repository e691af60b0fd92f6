// Which keys pressed in a dialog go to the platform's dialog manager, and which stay with the
// widget: the platform moves the focus on Tab (a radio group is one stop), lets an editor take
// the arrows in its cells, and gives Enter to the default button, except in a field that takes
// Enter as a line break, where Qt's own editing keeps the caret where the person put it.
#pragma once

#include <QKeyEvent>
#include <optional>

#include "platform/model.h"

struct DialogKey {
    WPARAM key = 0;
    bool shift = false;
};

// `focused`: the model's state of the control the key was pressed in, nullptr when none.
std::optional<DialogKey> DialogKeyFor(const QKeyEvent& event, const WindowState* focused);
