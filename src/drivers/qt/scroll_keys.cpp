#include "drivers/qt/scroll_keys.h"

#include <QApplication>

#include "platform/win_types.h"

namespace {
constexpr int kNotch = 120;  // angle delta of one wheel notch

// Line requests for the whole notches of `delta`, keeping the rest in it; a positive delta
// scrolls back (up or left).
void AddLines(int& delta, int bar, std::vector<ScrollRequest>& requests) {
    int notches = delta / kNotch;
    delta -= notches * kNotch;
    int lines = notches * QApplication::wheelScrollLines();
    for (int i = 0; i < std::abs(lines); ++i) {
        requests.push_back(ScrollRequest{bar, lines > 0 ? SB_LINEUP : SB_LINEDOWN});
    }
}
}  // namespace

std::optional<ScrollRequest> ScrollRequestForKey(int key) {
    switch (key) {
    case Qt::Key_Up: return ScrollRequest{SB_VERT, SB_LINEUP};
    case Qt::Key_Down: return ScrollRequest{SB_VERT, SB_LINEDOWN};
    case Qt::Key_PageUp: return ScrollRequest{SB_VERT, SB_PAGEUP};
    case Qt::Key_PageDown: return ScrollRequest{SB_VERT, SB_PAGEDOWN};
    case Qt::Key_Home: return ScrollRequest{SB_VERT, SB_TOP};
    case Qt::Key_End: return ScrollRequest{SB_VERT, SB_BOTTOM};
    case Qt::Key_Left: return ScrollRequest{SB_HORZ, SB_LINELEFT};
    case Qt::Key_Right: return ScrollRequest{SB_HORZ, SB_LINERIGHT};
    default: return std::nullopt;
    }
}

std::vector<ScrollRequest> WheelSteps::take(const QWheelEvent& event, bool sideways) {
    QPoint delta = event.angleDelta();
    // Shift turns the wheel sideways too, as on most desktops.
    if (sideways || (event.modifiers() & Qt::ShiftModifier)) {
        delta = QPoint(delta.x() + delta.y(), 0);
    }
    pending_ += delta;
    std::vector<ScrollRequest> requests;
    AddLines(pending_.ry(), SB_VERT, requests);
    AddLines(pending_.rx(), SB_HORZ, requests);
    return requests;
}
