/*
 * Keeps a picture as a list of drawing calls in the order they were made, and writes them as dump
 * lines. Erasing goes by the whole rectangle of a call, from BoundsOf, while scrolling goes only
 * by the point where the call starts. Both leave the remaining calls in their order, so the dump
 * still shows what was drawn over what.
 */
#include "drivers/automation/recording.h"

#include <algorithm>
#include <cstdio>

#include "drivers/automation/fixed_metrics.h"
#include "drivers/automation/script_words.h"

namespace {

RECT BoundsOf(const DrawCall& call) {
    switch (call.kind) {
    case DrawCall::Kind::Text: {
        // A text call stores no size, so its extent is worked out from the fixed character size.
        SIZE extent = FixedTextExtent(call.text);
        return RECT{call.from.x, call.from.y, call.from.x + extent.cx, call.from.y + extent.cy};
    }
    case DrawCall::Kind::Bitmap:
        // Here the second point is a size: origin 10, 20 and size 32, 16 end at 42, 36.
        return RECT{call.from.x, call.from.y, call.from.x + call.to.x, call.from.y + call.to.y};
    case DrawCall::Kind::Line:
        // A line is one pixel wide; count its last pixel in.
        return RECT{std::min(call.from.x, call.to.x), std::min(call.from.y, call.to.y),
                    std::max(call.from.x, call.to.x) + 1, std::max(call.from.y, call.to.y) + 1};
    default: return RECT{call.from.x, call.from.y, call.to.x, call.to.y};
    }
}

bool Intersects(const RECT& a, const RECT& b) {
    // Right and bottom edges are exclusive, so rectangles that only share an edge do not meet: 0
    // to 10 and 10 to 20 are apart.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Contains(const RECT& area, POINT p) {
    return p.x >= area.left && p.x < area.right && p.y >= area.top && p.y < area.bottom;
}

void Move(DrawCall& call, int dx, int dy) {
    call.from.x += dx;
    call.from.y += dy;
    // A bitmap's second point is its size and a text's is unused, so neither may move with the
    // origin.
    if (call.kind != DrawCall::Kind::Bitmap && call.kind != DrawCall::Kind::Text) {
        call.to.x += dx;
        call.to.y += dy;
    }
}

std::string Numbers(std::initializer_list<int> values) {
    std::string text;
    for (int v : values) text += " " + std::to_string(v);
    return text;
}

}  // namespace

std::string FormatColour(COLORREF colour) {
    // Room for the #, six hex digits and the terminating null. Each colour part is one byte, so it
    // takes exactly two digits: 255, 128, 0 gives #FF8000.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

std::string FormatDrawCall(const DrawCall& call) {
    switch (call.kind) {
    case DrawCall::Kind::Text: return "text" + Numbers({call.from.x, call.from.y}) + " " + QuoteScriptWord(call.text);
    case DrawCall::Kind::Line:
        return "line" + Numbers({call.from.x, call.from.y, call.to.x, call.to.y}) + " " + call.finish;
    case DrawCall::Kind::Rectangle:
        return "rect" + Numbers({call.from.x, call.from.y, call.to.x, call.to.y}) + " " + call.finish;
    case DrawCall::Kind::Fill:
        return "fill" + Numbers({call.from.x, call.from.y, call.to.x, call.to.y}) + " " + call.finish;
    case DrawCall::Kind::Bitmap:
        return "bitmap " + call.text + Numbers({call.from.x, call.from.y, call.to.x, call.to.y});
    }
    return {};
}

void Recording::erase(const RECT& area, const RECT& client) {
    std::erase_if(calls_, [&](const DrawCall& call) {
        RECT bounds = BoundsOf(call);
        // The second test applies to the whole list, so calls far from the erased area also go
        // once they lie fully outside the client area.
        return Intersects(bounds, area) || !Intersects(bounds, client);
    });
}

void Recording::scroll(const RECT& area, const RECT& clip, int dx, int dy) {
    std::vector<DrawCall> kept;
    for (DrawCall& call : calls_) {
        if (Contains(area, call.from)) {
            Move(call, dx, dy);
            // The test comes after the move: a call starting at y 8 and moved by -16 starts at -8
            // and is dropped if the clip begins at 0. Calls starting outside the area stay where
            // they are, even if they reach into it.
            if (!Contains(clip, call.from)) continue;
        }
        kept.push_back(std::move(call));
    }
    calls_ = std::move(kept);
}

std::vector<std::string> Recording::lines() const {
    std::vector<std::string> lines;
    for (const DrawCall& call : calls_) lines.push_back(FormatDrawCall(call));
    return lines;
}
