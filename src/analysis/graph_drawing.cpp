/*
 * Does the GDI work the graphs have in common, from picking the columns to repaint to drawing bars
 * and lines. The drawing helpers select the previous object again before deleting their own,
 * because GDI objects must not be deleted while selected. SelectGraphFont and RestoreFont leave
 * that pairing to the caller.
 */
#include "analysis/graph_drawing.h"

#include <algorithm>
#include <iterator>

#include "platform/windows.h"

namespace {
// Entries 1 to 16 of the 20 colours the display reserves, in their order.
constexpr COLORREF kDefaultPalette[] = {
    RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128),
    RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192), RGB(192, 220, 192),
    RGB(166, 202, 240), RGB(255, 251, 240), RGB(160, 160, 164), RGB(128, 128, 128),
    RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(255, 255, 0),   RGB(0, 0, 255),
};
constexpr int kPaletteEntries = static_cast<int>(std::size(kDefaultPalette));
}  // namespace

// The scroll position counts columns, not pixels. With columns 50 wide, position 3 and a repaint
// from 60 to 149, first is 3 + 1 = 4 and end is 3 + 2 + 1 = 6, so columns 4 and 5 are drawn.
ColumnSpan VisibleColumns(int scrollPosition, const RECT& repaint, int columnWidth, int columnCount) {
    return ColumnSpan{std::max(0, scrollPosition + repaint.left / columnWidth),
                      std::min(columnCount, scrollPosition + repaint.right / columnWidth + 1)};
}

GraphFont SelectGraphFont(HDC dc) {
    HFONT previous = SelectObject(dc, GetStockFont(ANSI_VAR_FONT));
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    return GraphFont{previous, metrics.tmAveCharWidth, metrics.tmHeight + metrics.tmExternalLeading};
}

void RestoreFont(HDC dc, const GraphFont& font) { SelectObject(dc, font.previous); }

COLORREF ColumnColour(int column) { return kDefaultPalette[column % kPaletteEntries]; }

void DrawBar(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    HBRUSH previous = SelectObject(dc, brush);
    Rectangle(dc, left, top, right, bottom);
    SelectObject(dc, previous);
    DeleteObject(brush);
}

// Transparent mode keeps the gaps between the dots from being filled with the background colour.
void DrawDottedLine(HDC dc, int y, int width) {
    int previousMode = SetBkMode(dc, TRANSPARENT);
    HPEN dotted = CreatePen(PS_DOT, 0, RGB(0, 0, 0));
    HPEN previous = SelectObject(dc, dotted);
    MoveTo(dc, 0, y);
    LineTo(dc, width, y);
    SelectObject(dc, previous);
    DeleteObject(dotted);
    SetBkMode(dc, previousMode);
}
