// Scroll ranges and positions of a window's own bars and of scroll bar controls. The position
// always lies within the range.
#include <algorithm>

#include "platform/window_table.h"
#include "platform/windows.h"

namespace {
// Finds the stored state behind a bar code, or nullptr for an unknown window or code. SB_CTL is
// answered only for a window that is itself a scroll bar.
ScrollState* BarOf(HWND window, int bar) {
    WindowRecord* record = FindWindowRecord(window);
    if (!record) return nullptr;
    switch (bar) {
    case SB_VERT: return &record->state.vscroll;
    case SB_HORZ: return &record->state.hscroll;
    case SB_CTL: return record->state.kind == WindowKind::ScrollBar ? &record->state.control : nullptr;
    default: return nullptr;
    }
}

// In a range of 0 to 100 a position of 130 becomes 100. A reversed range, say 10 to 5, gives its
// minimum, because std::clamp is undefined when the bounds are crossed.
int Clamp(const ScrollState& state, int position) {
    if (state.maximum < state.minimum) return state.minimum;
    return std::clamp(position, state.minimum, state.maximum);
}
}  // namespace

int SetScrollPos(HWND window, int bar, int position, BOOL) {
    ScrollState* state = BarOf(window, bar);
    if (!state) return 0;
    int previous = state->position;
    state->position = Clamp(*state, position);
    // The comparison uses the clamped position, so pushing past an end where the bar already
    // stands notifies nobody.
    if (state->position != previous) NotifyDriver(window, ModelChange::Scroll);
    return previous;
}

int GetScrollPos(HWND window, int bar) {
    const ScrollState* state = BarOf(window, bar);
    return state ? state->position : 0;
}

void SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL) {
    ScrollState* state = BarOf(window, bar);
    if (!state) return;
    // Copied before the fields are overwritten, since narrowing the range can move the position
    // too: 80 becomes 50 when the maximum drops to 50.
    ScrollState before = *state;
    state->minimum = minimum;
    state->maximum = maximum;
    state->position = Clamp(*state, state->position);
    if (before.minimum != minimum || before.maximum != maximum || before.position != state->position)
        NotifyDriver(window, ModelChange::Scroll);
}

void GetScrollRange(HWND window, int bar, int* minimum, int* maximum) {
    const ScrollState* state = BarOf(window, bar);
    // Either pointer may be null; a missing bar reads as 0 to 0.
    if (minimum) *minimum = state ? state->minimum : 0;
    if (maximum) *maximum = state ? state->maximum : 0;
}
