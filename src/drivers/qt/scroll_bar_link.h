// A QScrollBar whose actions become scroll requests (line, page, thumb track while dragging, thumb
// position on release); its position stays the model's, which only the program changes.
#pragma once

#include <QScrollBar>

#include "drivers/qt/input_tracker.h"
#include "platform/model.h"

class ScrollBarLink {
public:
    // `bar`: SB_CTL for a scroll bar control, SB_VERT / SB_HORZ for a window's own bars.
    ScrollBarLink(QScrollBar* scrollBar, HWND window, int bar, InputTracker& input);
    void show(const ScrollState& state);
    QScrollBar* scrollBar() const { return scrollBar_; }

private:
    const ScrollState* model() const;
    void request(int code, int position);
    void restore();

    QScrollBar* scrollBar_;
    HWND window_;
    int bar_;
    InputTracker& input_;
};
