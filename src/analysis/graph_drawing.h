// What the two report graphs draw alike: their font, the visible columns, the bars in the
// palette's colours and the dotted reference line.
#pragma once

#include <string_view>

#include "platform/win_types.h"

// The columns of a graph that meet the repainted area: first up to, not including, end.
struct ColumnSpan {
    int first;
    int end;
};
ColumnSpan VisibleColumns(int scrollPosition, const RECT& repaint, int columnWidth, int columnCount);

// The stock variable-pitch font, selected until RestoreFont.
struct GraphFont {
    HFONT previous;
    int charWidth;
    int lineHeight;  // height and external leading
};
GraphFont SelectGraphFont(HDC dc);
void RestoreFont(HDC dc, const GraphFont& font);

// A label kept inside its column, a little clear of its edges: drawn from `x` where it fits from
// there, else moved left as far as the column allows; a label wider than the column is set in a smaller
// font, its foot on the line it would have had. Labels that overflow their column are cut by
// the next column's bar and leave fragments when the graph scrolls.
void DrawColumnLabel(HDC dc, const GraphFont& font, int x, int y, int left, int right, std::string_view text);

// Column i takes entry (i mod 16) + 1 of the display's default palette.
COLORREF ColumnColour(int column);
// The colour of the main window's background, for bars that have nothing to show.
constexpr COLORREF kWindowColour = RGB(255, 255, 255);

// A rectangle outlined with the context's pen and filled with `colour`.
void DrawBar(HDC dc, int left, int top, int right, int bottom, COLORREF colour);
// A thin dotted black line across the graph, drawn on a transparent background.
void DrawDottedLine(HDC dc, int y, int width);
