// A driver for platform tests: input comes from a list of steps, drawing is recorded as text,
// every model change is kept.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/driver.h"
#include "platform/program.h"

// Each call becomes one line of text: a word for the operation, then its numbers separated by
// spaces. Tests compare these texts exactly, so a change of format here breaks them. Fonts, pens,
// brushes and colours are left out and cannot be checked this way.
class FakeCanvas : public Canvas {
public:
    // Grows until a test clears it.
    std::vector<std::string> calls;

    void drawText(int x, int y, std::string_view text, const FontSpec&, COLORREF, bool, COLORREF) override {
        calls.push_back("text " + std::to_string(x) + " " + std::to_string(y) + " " + std::string(text));
    }
    void drawLine(int x1, int y1, int x2, int y2, const PenSpec&) override {
        calls.push_back("line " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
                        std::to_string(y2));
    }
    void drawRectangle(const RECT& r, const PenSpec&, const BrushSpec&) override { calls.push_back("rect" + Text(r)); }
    void fillRect(const RECT& r, COLORREF) override { calls.push_back("fill" + Text(r)); }
    void drawBitmap(const BitmapResource& bitmap, int x, int y, int w, int h) override {
        calls.push_back("bitmap " + bitmap.name + " " + std::to_string(x) + " " + std::to_string(y) + " " +
                        std::to_string(w) + " " + std::to_string(h));
    }
    // Only the first rectangle and the distances are recorded; the second rectangle is dropped.
    void scroll(const RECT& area, const RECT&, int dx, int dy) override {
        calls.push_back("scroll" + Text(area) + " " + std::to_string(dx) + " " + std::to_string(dy));
    }
    void beginPaint(const RECT& area, bool erase) override {
        calls.push_back("begin" + Text(area) + (erase ? " erase" : ""));
    }
    void endPaint() override { calls.push_back("end"); }
    SIZE textExtent(std::string_view text, const FontSpec&) override {
        return SIZE{8 * static_cast<int>(text.size()), 16};
    }
    TEXTMETRIC textMetrics(const FontSpec&) override {
        TEXTMETRIC metrics;
        metrics.tmHeight = 16;
        metrics.tmAveCharWidth = 8;
        return metrics;
    }
    // Every index other than HORZRES answers 768, not just the vertical resolution.
    int deviceCaps(int index) override { return index == HORZRES ? 1024 : 768; }

private:
    static std::string Text(const RECT& r) {
        // The leading space lets callers append the result straight to the operation's word, as in
        // "rect 1 2 3 4".
        return " " + std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
               std::to_string(r.bottom);
    }
};

// Stands in for the desktop: tests queue steps as the user's input, and what the window layer asks
// for is kept in the public lists. Nothing here blocks, so a message loop runs as fast as its
// steps allow.
class FakeDriver : public Driver {
public:
    // Each wait runs the next step, which posts input; with none left the run stops (exit 99).
    std::deque<std::function<void()>> steps;
    // Each poll runs the next of these, if any.
    std::deque<std::function<void()>> pollSteps;
    std::vector<std::pair<HWND, ModelChange>> changes;
    std::vector<std::string> messageBoxes;
    std::vector<std::string> helpCalls;
    std::vector<int> cursors;
    int waits = 0;
    FakeCanvas surface;

    void waitForInput() override {
        // Counted before the check for steps, so the wait that stops the program is included.
        ++waits;
        if (steps.empty()) StopProgram(99);
        // The step is taken off the queue before it runs, because it may itself start a loop that
        // waits; that inner wait must get the next step, not this one again.
        auto step = std::move(steps.front());
        steps.pop_front();
        step();
    }
    bool pollInput() override {
        if (pollSteps.empty()) return false;
        auto step = std::move(pollSteps.front());
        pollSteps.pop_front();
        step();
        // True says that a step ran, whether or not it posted anything.
        return true;
    }
    int messageBox(HWND, std::string_view text, std::string_view caption, UINT) override {
        messageBoxes.push_back(std::string(caption) + ": " + std::string(text));
        // Answers OK at once whatever buttons were asked for, so no test can wait on a message
        // box.
        return IDOK;
    }
    // All windows share one surface, so their drawing appears in a single list in the order it
    // happened.
    Canvas& windowSurface(HWND) override { return surface; }
    std::unique_ptr<PrinterDevice> openPrinter(const std::string&, const std::string&, const std::string&) override {
        return nullptr;
    }
    SIZE dialogBaseUnits(const FontSpec&) override { return SIZE{8, 16}; }
    // What a window manager puts around a window (without the menu); a desktop may learn it late.
    SIZE frame{8, 28};
    // The menu's 20 is added to the height only: the default frame is 8 x 28 without a menu and 8
    // x 48 with one.
    SIZE frameExtra(bool hasMenu) override { return SIZE{frame.cx, frame.cy + (hasMenu ? 20 : 0)}; }
    // Chosen with the default frame, this gives round client sizes: 800 x 580 without a menu and
    // 800 x 560 with one.
    RECT defaultWindowRect() override { return RECT{0, 0, 808, 608}; }
    void showHelp(HWND, const std::string& helpFile, UINT) override { helpCalls.push_back("show " + helpFile); }
    void closeHelp(const std::string& helpFile) override { helpCalls.push_back("close " + helpFile); }
    void setCursor(int cursorId) override { cursors.push_back(cursorId); }
    void modelChanged(HWND window, ModelChange what) override { changes.emplace_back(window, what); }

    int changesOf(HWND window, ModelChange what) const {
        int count = 0;
        // The comparison yields 0 or 1, so adding it counts the entries where both the window and
        // the kind match.
        for (const auto& change : changes) count += change.first == window && change.second == what;
        return count;
    }
};
