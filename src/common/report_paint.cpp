/*
 * Paints the report view from the shared view state: both titles first, then text lines or the
 * registered graph, as the mode says. It only reads that state, so mode, kind and scroll positions
 * must be set before the window is invalidated.
 */
#include "common/report_paint.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "common/main_window.h"
#include "common/menu_commands.h"
#include "common/record_bytes.h"
#include "common/report.h"
#include "common/report_graphs.h"
#include "common/report_view_state.h"
#include "platform/windows.h"

namespace {
constexpr int kTitleRightMargin = 8;
constexpr int kTitleY = 3;

std::string_view TitleText(const char (&title)[kReportTitleSize]) { return StoredText(title); }

void DrawTitleRightAligned(HDC dc, std::string_view title, int y) {
    // With a client width of 640 and a title 200 wide, x is 640 - 200 - 8 = 432; a title too wide
    // for the window starts at 1 and loses its end instead.
    int x = std::max(1, gClientWidth - GetTextExtent(dc, title).cx - kTitleRightMargin);
    TextOut(dc, x, y, title);
}

void DrawTitles(HDC dc) {
    DrawTitleRightAligned(dc, TitleText(gReportTitle), kTitleY);
    DrawTitleRightAligned(dc, TitleText(gReportSubtitle), (3 * gLineHeight) / 2);
}

// From the top line of the scrolling region, whatever part is repainted, down to the bottom of
// the repainted area.
void DrawTextReport(HDC dc, const RECT& repaint) {
    HFONT previous = SelectObject(dc, GetStockFont(SYSTEM_FIXED_FONT));
    // Position 0 leaves a margin of one character; at position 3 with 8-pixel characters x is -16.
    int x = gCharWidth * (1 - gHScrollPos);
    // Counted from the window's top although the lines start below the header band, so the loop
    // runs past the repainted bottom and a line cut by it is still drawn.
    int end = gVScrollPos + repaint.bottom / gLineHeight;
    for (int k = gVScrollPos; k < gReport.lineCount && k < end; ++k) {
        const auto& line = gReport.lines[k];
        int y = gLineHeight * (k + kHeaderBandLines - gVScrollPos) + 1;
        TextOut(dc, x, y, StoredText(line));
    }
    SelectObject(dc, previous);
}

void DrawGraphReport(HDC dc, const RECT& repaint) {
    int top = kHeaderBandLines * gLineHeight;
    MoveTo(dc, 0, top);
    LineTo(dc, gClientWidth, top);
    if (const ReportGraph* graph = ReportGraphOf(gReportKind)) {
        graph->paint(dc, GraphArea{ColumnWidthOf(*graph), graph->columnCount, gClientWidth, gClientHeight, top,
                                   gHScrollPos, repaint});
    }
}
}  // namespace

void PaintReportView(HWND window) {
    PAINTSTRUCT paint;
    // Needed in every mode: BeginPaint validates the update region, without which WM_PAINT would
    // keep coming.
    HDC dc = BeginPaint(window, &paint);
    if (gViewMode == CmdReportText || gViewMode == CmdReportGraphic) {
        DrawTitles(dc);
        if (gViewMode == CmdReportText) {
            DrawTextReport(dc, paint.rcPaint);
        } else {
            DrawGraphReport(dc, paint.rcPaint);
        }
    }
    EndPaint(window, &paint);
}
