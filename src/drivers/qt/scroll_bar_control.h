// A SCROLLBAR control of a dialog (SBS_HORZ / SBS_VERT).
#pragma once

#include "drivers/qt/control.h"
#include "drivers/qt/scroll_bar_link.h"

class ScrollBarControl : public Control {
public:
    ScrollBarControl(const WindowState& state, QWidget* parent, InputTracker& input);
    QWidget* widget() override { return link_.scrollBar(); }
    // Shows the same ScrollState that the link reads back for SB_CTL when it restores the bar.
    void syncContents(const WindowState& state) override { link_.show(state.control); }

private:
    ScrollBarLink link_;
};
