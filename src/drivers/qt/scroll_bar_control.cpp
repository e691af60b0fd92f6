/*
 * Hands a new QScrollBar to a ScrollBarLink, vertical only with SBS_VERT, and adopts it once link_
 * exists.
 */
#include "drivers/qt/scroll_bar_control.h"

ScrollBarControl::ScrollBarControl(const WindowState& state, QWidget* parent, InputTracker& input)
    : Control(state.handle, input),
      link_(new QScrollBar((state.style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent), state.handle, SB_CTL,
            input) {
    adopt(link_.scrollBar());
}
