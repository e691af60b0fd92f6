#include "common/report_scrolling.h"

#include <algorithm>
#include <cstdint>

#include "common/main_window.h"
#include "common/menu_commands.h"
#include "common/report.h"
#include "common/report_graphs.h"
#include "common/report_view_state.h"
#include "platform/windows.h"

namespace {
constexpr int kHorizontalPage = 8;

struct ScrollRanges {
    int vertical = 0;
    int horizontal = 0;
};

ScrollRanges TextRanges() {
    // The header band takes up rows as well: 40 lines in a window 20 rows high give 40 + 3 - 20 =
    // 23. Sideways, a width of 640 in a window of 400 with characters of 8 gives 2 + 30 = 32,
    // which counts the left margin and leaves one character free at the right.
    return ScrollRanges{std::max(0, gReport.lineCount + kHeaderBandLines - gClientHeight / gLineHeight),
                        std::max(0, 2 + (gTextReportWidth - gClientWidth) / gCharWidth)};
}

// A window wider than the whole graph has nothing to scroll: a negative range would take the
// position below 0 at the next size change and push the graph to the right.
ScrollRanges GraphRanges() {
    const ReportGraph* graph = ReportGraphOf(gReportKind);
    if (graph == nullptr) return ScrollRanges{};
    // A window narrower than a column still shows one: the last position shows the last column.
    int shown = std::max(1, gClientWidth / ColumnWidthOf(*graph));
    return ScrollRanges{0, std::max(0, graph->columnCount - shown)};
}

ScrollRanges RangesOfView() {
    switch (gViewMode) {
    case CmdReportText: return TextRanges();
    case CmdReportGraphic: return GraphRanges();
    default: return ScrollRanges{};
    }
}

int HorizontalUnit() {
    const ReportGraph* graph = ReportGraphOf(gReportKind);
    return gViewMode == CmdReportGraphic && graph != nullptr ? ColumnWidthOf(*graph) : gCharWidth;
}

// A line's descenders may reach into the band of the line under it. Once the lines have moved, the
// band beside the uncovered strip is drawn again: under the header band it would keep the
// descenders of a line scrolled away, above a strip uncovered at the top it would lack those of
// the line drawn there.
void RepaintBandBesideStrip(int step) {
    int top = gScrollRect.top + (step > 0 ? 0 : -step * gLineHeight);
    if (top >= gScrollRect.bottom) return;
    RECT band{gScrollRect.left, top, gScrollRect.right, std::min(top + gLineHeight, gScrollRect.bottom)};
    InvalidateRect(gMainWindow, &band, TRUE);
    UpdateWindow(gMainWindow);
}

// Moves the view by the step of a request, kept within the range. The scrolling region is also
// the clip, so the header band stays; the uncovered strip is painted before the next message.
void MoveView(int bar, std::int16_t& position, int maximum, int step, int unit) {
    step = std::max(-position, std::min(step, maximum - position));
    if (step == 0) {
        return;
    }
    position = static_cast<std::int16_t>(position + step);
    int dx = bar == SB_HORZ ? -step * unit : 0;
    int dy = bar == SB_VERT ? -step * unit : 0;
    ScrollWindow(gMainWindow, dx, dy, &gScrollRect, &gScrollRect);
    SetScrollPos(gMainWindow, bar, position, TRUE);
    UpdateWindow(gMainWindow);
    if (bar == SB_VERT) RepaintBandBesideStrip(step);
}
}  // namespace

// Leaves the positions alone, so a caller must clamp or reset them when a range may have shrunk.
void SetScrollRanges() {
    ScrollRanges ranges = RangesOfView();
    gVScrollMax = static_cast<std::int16_t>(ranges.vertical);
    gHScrollMax = static_cast<std::int16_t>(ranges.horizontal);
}

void ApplyScrollState() {
    SetScrollRange(gMainWindow, SB_VERT, 0, gVScrollMax, FALSE);
    SetScrollPos(gMainWindow, SB_VERT, gVScrollPos, TRUE);
    SetScrollRange(gMainWindow, SB_HORZ, 0, gHScrollMax, FALSE);
    SetScrollPos(gMainWindow, SB_HORZ, gHScrollPos, TRUE);
}

void ResizeReportView(int width, int height) {
    if (width != 0 && height != 0) {
        gClientWidth = width;
        gClientHeight = height;
    }
    gScrollRect = RECT{0, kHeaderBandLines * gLineHeight, gClientWidth, gClientHeight};
    SetScrollRanges();
    // A larger window can shrink a range below the current position. As no range is negative, the
    // clamped positions stay at 0 or above.
    gVScrollPos = std::min(gVScrollPos, gVScrollMax);
    gHScrollPos = std::min(gHScrollPos, gHScrollMax);
    ApplyScrollState();
}

void ScrollReportVertically(int code, int thumb) {
    int step = 0;
    switch (code) {
    case SB_LINEUP: step = -1; break;
    case SB_LINEDOWN: step = 1; break;
    // At least one line, even when the window is lower than a line.
    case SB_PAGEUP: step = std::min(-1, -(gClientHeight / gLineHeight)); break;
    case SB_PAGEDOWN: step = std::max(1, gClientHeight / gLineHeight); break;
    // Follows the thumb while it is dragged; the horizontal bar moves only once the thumb is
    // released.
    case SB_THUMBTRACK: step = thumb - gVScrollPos; break;
    case SB_TOP: step = -gVScrollPos; break;
    case SB_BOTTOM: step = gVScrollMax - gVScrollPos; break;
    default: break;
    }
    MoveView(SB_VERT, gVScrollPos, gVScrollMax, step, gLineHeight);
}

void ScrollReportHorizontally(int code, int thumb) {
    int step = 0;
    switch (code) {
    case SB_LINELEFT: step = -1; break;
    case SB_LINERIGHT: step = 1; break;
    case SB_PAGELEFT: step = -kHorizontalPage; break;
    case SB_PAGERIGHT: step = kHorizontalPage; break;
    case SB_THUMBPOSITION: step = thumb - gHScrollPos; break;
    default: break;
    }
    MoveView(SB_HORZ, gHScrollPos, gHScrollMax, step, HorizontalUnit());
}
