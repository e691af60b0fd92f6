/*
 * Supplies the drawing steps of the report graphs. A graph takes the columns to paint from
 * VisibleColumns and draws between SelectGraphFont and RestoreFont, passing the GraphFont on to
 * its labels. The functions that create a pen, brush or font put the former object back before
 * deleting their own, because GDI does not delete an object that is still selected.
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
constexpr int kSmallestLabelHeight = 7;  // pixels; smaller is no longer read
constexpr int kFittingAttempts = 3;
constexpr int kLabelGap = 2;  // pixels kept free on each side, so that neighbours' labels do not run together

int TextWidth(HDC dc, std::string_view text) { return GetTextExtent(dc, text).cx; }

// Measures whatever font is selected now, which for a label being fitted is the smaller one.
int FontHeight(HDC dc) {
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    return metrics.tmHeight + metrics.tmExternalLeading;
}

}  // namespace

// With columns 50 wide, scroll position 3 and a repaint from 120 to 260, first is 3 + 2 = 5 and
// end is 3 + 5 + 1 = 9, so columns 5 to 8 are drawn. The width must not be zero.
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

void DrawColumnLabel(HDC dc, const GraphFont& font, int x, int y, int left, int right, std::string_view text) {
    left += kLabelGap;
    right -= kLabelGap;
    int room = right - left;
    int width = TextWidth(dc, text);
    if (width <= room) {
        // In a column from 0 to 60 the label may use 2 to 58; one 50 wide asked for at x = 10
        // moves left to 8.
        TextOut(dc, std::max(left, std::min(x, right - width)), y, text);
        return;
    }
    // A font's size asked for is not the width it gives: each attempt scales by what the last gave.
    HFONT graphFont = HFONT();
    HFONT smaller = HFONT();
    int height = font.lineHeight;
    for (int attempt = 0; attempt < kFittingAttempts && width > room && height > kSmallestLabelHeight; ++attempt) {
        // A label 50 wide with room for 40 takes a height of 16 down to 12. The floor of 7 also
        // ends the loop.
        height = std::max(kSmallestLabelHeight, height * room / width);
        HFONT next = CreateFont(height, 0, 0, FALSE, "");
        HFONT replaced = SelectObject(dc, next);
        // The first font replaced is the graph's own and is kept to be put back; later ones are
        // this loop's earlier attempts, now deselected and free to delete.
        if (smaller == HFONT()) {
            graphFont = replaced;
        } else {
            DeleteObject(replaced);
        }
        smaller = next;
        width = TextWidth(dc, text);
    }
    // With y = 100, a line height of 16 and a fitted font of 12, the text starts at 104. A label
    // still too wide starts at the left limit and runs over on the right.
    TextOut(dc, std::max(left, right - width), y + font.lineHeight - FontHeight(dc), text);
    if (smaller != HFONT()) {
        SelectObject(dc, graphFont);
        DeleteObject(smaller);
    }
}

COLORREF ColumnColour(int column) { return kDefaultPalette[column % kPaletteEntries]; }

void DrawBar(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    HBRUSH previous = SelectObject(dc, brush);
    Rectangle(dc, left, top, right, bottom);
    SelectObject(dc, previous);
    DeleteObject(brush);
}

void DrawDottedLine(HDC dc, int y, int width) {
    // Without this the gaps between the dots would be filled with the background colour.
    int previousMode = SetBkMode(dc, TRANSPARENT);
    HPEN dotted = CreatePen(PS_DOT, 0, RGB(0, 0, 0));
    HPEN previous = SelectObject(dc, dotted);
    MoveTo(dc, 0, y);
    LineTo(dc, width, y);
    SelectObject(dc, previous);
    DeleteObject(dotted);
    SetBkMode(dc, previousMode);
}
