// What was drawn on a surface, as the drawing lines of `dump paint` and `dump screen`.
#pragma once

#include <string>
#include <vector>

#include "platform/win_types.h"

struct DrawCall {
    enum class Kind { Text, Line, Rectangle, Fill, Bitmap };
    Kind kind = Kind::Text;
    POINT from;          // text and bitmap origin, line start, rectangle's top left
    POINT to;            // line end, rectangle's bottom right; a bitmap's width and height
    std::string text;    // the text, the bitmap's name
    std::string finish;  // "solid" / "dot", "#RRGGBB", "hollow"
};

std::string FormatDrawCall(const DrawCall& call);
std::string FormatColour(COLORREF colour);

// The calls stand in for pixels: erasing an area forgets every call that touches it and every
// call left outside the client area (a window made smaller loses what it no longer shows), and
// scrolling moves the calls that start inside the scrolled area (forgetting those that leave
// the clip), which is as much of the picture as a list of calls can keep.
class Recording {
public:
    void add(DrawCall call) { calls_.push_back(std::move(call)); }
    void erase(const RECT& area, const RECT& client);
    void scroll(const RECT& area, const RECT& clip, int dx, int dy);
    void clear() { calls_.clear(); }
    std::vector<std::string> lines() const;

private:
    std::vector<DrawCall> calls_;
};
