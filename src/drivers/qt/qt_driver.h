// The platform shown on a desktop: every top-level window of the model becomes a Qt widget, the
// user's actions on them become the platform's input.
#pragma once

#include <QObject>
#include <QPointer>
#include <map>
#include <memory>
#include <string>

#include "drivers/qt/help_window.h"
#include "drivers/qt/input_tracker.h"
#include "drivers/qt/top_level_window.h"
#include "drivers/qt/window_surface.h"
#include "platform/driver.h"

class QtDriver : public QObject, public Driver {
    Q_OBJECT
public:
    QtDriver();
    ~QtDriver() override;

    void waitForInput() override;
    bool pollInput() override;
    int messageBox(HWND owner, std::string_view text, std::string_view caption, UINT style) override;
    Canvas& windowSurface(HWND window) override;
    std::unique_ptr<PrinterDevice> openPrinter(const std::string& driver, const std::string& device,
                                               const std::string& port) override;
    std::optional<PrinterChoice> choosePrinter(HWND owner) override;
    SIZE dialogBaseUnits(const FontSpec& font) override;
    SIZE frameExtra(bool hasMenu) override;
    RECT defaultWindowRect() override;
    void showHelp(HWND owner, const std::string& helpFile, UINT command) override;
    void closeHelp(const std::string& helpFile) override;
    void setCursor(int cursorId) override;
    void modelChanged(HWND window, ModelChange what) override;

    // The widget showing a top-level window or dialog, nullptr when there is none.
    TopLevelWindow* windowWidget(HWND window) const;
    // The widget showing a control.
    QWidget* controlWidget(HWND control) const;
    HelpWindow* helpWindow(const std::string& helpFile) const;

private:
    TopLevelWindow* ensureWindow(const WindowState& state);
    void destroy(HWND window);
    // Shows the model changes the windows put off until the program waits.
    void showDeferred();
    void userMovedFocus(QWidget* now);
    int menuBarHeight() const;

    InputTracker input_;
    std::map<HWND, std::unique_ptr<WindowSurface>> surfaces_;
    std::map<HWND, std::unique_ptr<TopLevelWindow>> windows_;
    std::map<HWND, HWND> controlWindow_;  // control -> its top-level window
    std::map<std::string, std::unique_ptr<HelpWindow>> help_;
    bool waitCursor_ = false;
};
