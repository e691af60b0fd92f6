// The keyboard and the mouse wheel on a window with its own scroll bars become scroll bar
// requests, as Windows programs of the time translated them.
#pragma once

#include <QPoint>
#include <QWheelEvent>
#include <optional>
#include <vector>

struct ScrollRequest {
    int bar = 0;  // SB_VERT or SB_HORZ
    int code = 0;
    bool operator==(const ScrollRequest&) const = default;
};

// Arrows, Page Up / Down, Home and End; nothing for other keys.
std::optional<ScrollRequest> ScrollRequestForKey(int key);

// Whole wheel notches become line requests, as many per notch as the desktop asks; a touchpad's
// small steps add up until they make a notch.
class WheelSteps {
public:
    // `sideways`: the wheel is turned over the horizontal bar.
    std::vector<ScrollRequest> take(const QWheelEvent& event, bool sideways);

private:
    QPoint pending_;
};
