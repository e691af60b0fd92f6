// Scrolling the report view under its header band: the ranges, the size change and both bars.
#pragma once

// Both ranges from the view mode, the report kind, the report's line count and the client size.
void SetScrollRanges();
// Ranges and positions onto the main window's bars; a range of 0 hides its bar.
void ApplyScrollState();

// A size of 0 (minimised, or a refresh) keeps the stored client size.
void ResizeReportView(int width, int height);
// `code` is the scroll request; `thumb` the thumb position it carries.
void ScrollReportVertically(int code, int thumb);
void ScrollReportHorizontally(int code, int thumb);
