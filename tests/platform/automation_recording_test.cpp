/*
 * Checks that drawing calls on a RecordingSurface turn into lines of text that a test can compare.
 * Visible calls add a line to the surface's screen recording, while erasing and scrolling take
 * away or move lines already there, so the list shows what would still be seen. While a capture is
 * set, drawing and erasing go to that recording instead and the screen keeps its lines.
 */
#include <gtest/gtest.h>

#include "drivers/automation/recording_surface.h"

namespace {

using Lines = std::vector<std::string>;

// Nine calls give six lines. The empty text, the line with a null pen and the rectangle with
// neither outline nor fill would show nothing and are left out. Colours are written as red, green
// and blue in hex, so RGB(255, 0, 128) is #FF0080, and quotes inside a text are escaped.
TEST(AutomationRecording, FormatsEveryVisibleCall) {
    RecordingSurface surface;
    FontSpec font;
    surface.drawText(8, 49, "say \"hi\"", font, RGB(0, 0, 0), false, RGB(255, 255, 255));
    surface.drawText(8, 65, "", font, RGB(0, 0, 0), false, RGB(255, 255, 255));
    surface.drawLine(0, 48, 800, 48, PenSpec{PS_SOLID, 1, RGB(0, 0, 0)});
    surface.drawLine(0, 60, 800, 60, PenSpec{PS_DOT, 1, RGB(0, 0, 0)});
    surface.drawLine(0, 70, 800, 70, PenSpec{PS_NULL, 1, RGB(0, 0, 0)});
    surface.drawRectangle(RECT{10, 100, 58, 200}, PenSpec{}, BrushSpec{false, RGB(255, 0, 128)});
    surface.drawRectangle(RECT{10, 100, 58, 200}, PenSpec{PS_NULL, 1, 0}, BrushSpec{true, 0});
    surface.fillRect(RECT{0, 0, 800, 48}, RGB(1, 2, 3));
    BitmapResource picture;
    picture.name = "Quorvin";
    surface.drawBitmap(picture, 267, 235, 274, 122);
    EXPECT_EQ(surface.screen().lines(), (Lines{
                                            "text 8 49 \"say \\\"hi\\\"\"",
                                            "line 0 48 800 48 solid",
                                            "line 0 60 800 60 dot",
                                            "rect 10 100 58 200 #FF0080",
                                            "fill 0 0 800 48 #010203",
                                            "bitmap Quorvin 267 235 274 122",
                                        }));
}

TEST(AutomationRecording, ErasingForgetsWhatTheAreaTouches) {
    RecordingSurface surface;
    FontSpec font;
    surface.drawText(0, 0, "header", font, 0, false, 0);
    surface.drawText(0, 100, "body", font, 0, false, 0);
    // Painting without erasing keeps both lines, even the one inside the area.
    surface.beginPaint(RECT{0, 90, 800, 560}, false);
    EXPECT_EQ(surface.screen().lines().size(), 2u);
    // With erasing, the text at y 100 goes because it lies in the area from 90 to 560; the header
    // at 0 stays.
    surface.beginPaint(RECT{0, 90, 800, 560}, true);
    EXPECT_EQ(surface.screen().lines(), (Lines{"text 0 0 \"header\""}));
}

TEST(AutomationRecording, ScrollingMovesWhatStartsInTheArea) {
    RecordingSurface surface;
    FontSpec font;
    RECT area{0, 48, 800, 560};
    surface.drawText(8, 3, "title", font, 0, false, 0);
    surface.drawText(8, 49, "line 0", font, 0, false, 0);
    surface.drawText(8, 65, "line 1", font, 0, false, 0);
    surface.scroll(area, area, 0, -16);
    EXPECT_EQ(surface.screen().lines(), (Lines{"text 8 3 \"title\"", "text 8 49 \"line 1\""}));
}

TEST(AutomationRecording, CaptureLeavesTheScreenAlone) {
    RecordingSurface surface;
    FontSpec font;
    surface.drawText(0, 0, "on screen", font, 0, false, 0);
    Recording capture;
    surface.setCapture(&capture);
    // This erase covers the whole surface and would wipe "on screen" if it reached the screen
    // recording.
    surface.beginPaint(RECT{0, 0, 800, 560}, true);
    surface.drawText(0, 0, "repaint", font, 0, false, 0);
    // Ends the capture while the local recording still exists.
    surface.setCapture(nullptr);
    EXPECT_EQ(capture.lines(), (Lines{"text 0 0 \"repaint\""}));
    EXPECT_EQ(surface.screen().lines(), (Lines{"text 0 0 \"on screen\""}));
}

}  // namespace
