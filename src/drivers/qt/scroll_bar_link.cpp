/*
 * Posts the user's scroll bar actions as requests and puts the bar back to the model's position.
 * Only a thumb being dragged may run ahead, until its release.
 */
#include "drivers/qt/scroll_bar_link.h"

#include <QSignalBlocker>

#include "platform/input.h"

namespace {

// The request a slider action stands for; -1 for none.
int RequestCode(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    case QAbstractSlider::SliderMove: return SB_THUMBTRACK;
    default: return -1;
    }
}

}  // namespace

ScrollBarLink::ScrollBarLink(QScrollBar* scrollBar, HWND window, int bar, InputTracker& input)
    : scrollBar_(scrollBar), window_(window), bar_(bar), input_(input) {
    scrollBar_->setSingleStep(1);
    // The lambdas capture this, so the link must stay at its address while the bar can signal.
    QObject::connect(scrollBar_, &QAbstractSlider::actionTriggered, scrollBar_, [this](int action) {
        int code = RequestCode(action);
        if (code < 0) {
            return;
        }
        // Qt has moved the slider position but not yet the value. From 5, a line down posts 6, and
        // restore sets 5 again before Qt takes the value over.
        request(code, scrollBar_->sliderPosition());
        // The dragged thumb follows the mouse; every other action waits for the program.
        if (code != SB_THUMBTRACK) {
            restore();
        }
    });
    QObject::connect(scrollBar_, &QAbstractSlider::sliderReleased, scrollBar_, [this] {
        request(SB_THUMBPOSITION, scrollBar_->sliderPosition());
        restore();
    });
}

// Looked up afresh on each call; nullptr once the window has left the model, and restore then does
// nothing.
const ScrollState* ScrollBarLink::model() const {
    const WindowState* state = FindWindowState(window_);
    if (!state) {
        return nullptr;
    }
    switch (bar_) {
    case SB_VERT: return &state->vscroll;
    case SB_HORZ: return &state->hscroll;
    default: return &state->control;
    }
}

void ScrollBarLink::request(int code, int position) { input_.note(PostScroll(window_, bar_, code, position)); }

void ScrollBarLink::restore() {
    if (const ScrollState* state = model()) {
        show(*state);
    }
}

void ScrollBarLink::show(const ScrollState& state) {
    // Without the blocker, setSliderPosition could trigger a SliderMove action, and the model's
    // own update would come back as a thumb track request.
    QSignalBlocker blocker(scrollBar_);
    // The range comes first because Qt clamps positions to it. A maximum below the minimum
    // collapses to the minimum.
    scrollBar_->setRange(state.minimum, std::max(state.minimum, state.maximum));
    scrollBar_->setPageStep(1);
    scrollBar_->setSliderPosition(state.position);
    scrollBar_->setValue(state.position);
}
