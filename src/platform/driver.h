// What a driver provides to the platform: input, message boxes, drawing surfaces, printers,
// help, cursors, and the display of model changes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/resources.h"
#include "platform/win_types.h"

struct FontSpec {
    int stockId = SYSTEM_FONT;  // a stock font, or 0 for a created one
    int height = 0;
    int width = 0;
    int pointSize = 0;  // dialog fonts: the size their FONT statement gives
    int weight = 400;
    bool fixedPitch = false;
    std::string face;
};

struct PenSpec {
    int style = PS_SOLID;
    int width = 1;
    COLORREF colour = RGB(0, 0, 0);
};

struct BrushSpec {
    bool hollow = false;
    COLORREF colour = RGB(255, 255, 255);
};

// A drawing surface: the main window's client area, a printer page, or a recording. Coordinates
// are device pixels; the platform has already applied the DC's state.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void drawText(int x, int y, std::string_view text, const FontSpec& font, COLORREF colour, bool opaque,
                          COLORREF background) = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2, const PenSpec& pen) = 0;
    // Outlined with the pen (unless PS_NULL), filled with the brush (unless hollow).
    virtual void drawRectangle(const RECT& rect, const PenSpec& pen, const BrushSpec& brush) = 0;
    virtual void fillRect(const RECT& rect, COLORREF colour) = 0;
    virtual void drawBitmap(const BitmapResource& bitmap, int x, int y, int width, int height) = 0;
    // Moves the pixels of `area` by dx, dy (clipped to `clip`).
    virtual void scroll(const RECT& area, const RECT& clip, int dx, int dy) = 0;
    // Painting of `area` is starting (erase: the class background is to be drawn first).
    virtual void beginPaint(const RECT& area, bool erase) = 0;
    virtual void endPaint() = 0;
    virtual SIZE textExtent(std::string_view text, const FontSpec& font) = 0;
    virtual TEXTMETRIC textMetrics(const FontSpec& font) = 0;
    virtual int deviceCaps(int index) = 0;
};

// A printer: a canvas with a document and pages. Each step answers false on failure.
class PrinterDevice : public Canvas {
public:
    virtual bool startDocument(const std::string& name) = 0;
    virtual bool startPage() = 0;
    virtual bool endPage() = 0;
    virtual bool endDocument() = 0;
    virtual void abortDocument() = 0;
    // Why the last step that answered false failed, as the person is told it ("QUEUE: not
    // accepting jobs"); empty when the printer cannot say.
    virtual std::string failureCause() const { return {}; }
};

enum class ModelChange { Created, Destroyed, Text, State, Items, Selection, Scroll, Menu, Focus, Geometry };

class Driver {
public:
    virtual ~Driver() = default;

    // Called when a message loop waits and the queue is empty and nothing is to be painted: blocks
    // until the user's next input has been posted (input.h). May stop the program.
    virtual void waitForInput() = 0;
    // Called when a loop only peeks: posts input only if some is available now for a window that
    // can take it. Answers whether it posted anything.
    virtual bool pollInput() = 0;

    // A modal message box; answers IDOK, IDCANCEL, IDYES, IDNO ...
    virtual int messageBox(HWND owner, std::string_view text, std::string_view caption, UINT style) = 0;

    // The persistent client-area surface of a top-level window.
    virtual Canvas& windowSurface(HWND window) = 0;
    // A printer this driver knows (CUPS queues, pdf); nullptr when it cannot be opened. The
    // platform itself handles the text printer.
    virtual std::unique_ptr<PrinterDevice> openPrinter(const std::string& driver, const std::string& device,
                                                       const std::string& port) = 0;
    // Asks the person for a printer with the desktop's own print dialog; nullopt when there is no
    // such dialog or the person cancelled it.
    virtual std::optional<PrinterChoice> choosePrinter(HWND) { return std::nullopt; }
    // Pixels of one horizontal / vertical dialog base unit for a dialog font: x = average char
    // width, y = char height (dialog units are x/4 and y/8 of these).
    virtual SIZE dialogBaseUnits(const FontSpec& font) = 0;
    // Outer size minus client size of a top-level window with or without its menu bar.
    virtual SIZE frameExtra(bool hasMenu) = 0;
    // The screen size and the default outer rectangle for a CW_USEDEFAULT top-level window.
    virtual RECT defaultWindowRect() = 0;

    virtual void showHelp(HWND owner, const std::string& helpFile, UINT command) = 0;
    virtual void closeHelp(const std::string& helpFile) = 0;
    virtual void setCursor(int cursorId) = 0;

    // The model changed; the driver updates what it shows.
    virtual void modelChanged(HWND window, ModelChange what) = 0;
};

// The driver the platform uses; set once before the program runs.
void SetDriver(Driver* driver);
Driver& CurrentDriver();
