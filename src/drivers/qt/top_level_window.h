// What the main window and dialogs share: their controls, caption, enabled and visible state,
// focus, closing and the Enter / Escape keys.
#pragma once

#include <QFocusEvent>
#include <QWidget>
#include <map>
#include <memory>
#include <set>

#include "drivers/qt/control.h"
#include "drivers/qt/input_tracker.h"
#include "platform/driver.h"

class TopLevelWindow : public QWidget {
    Q_OBJECT
public:
    TopLevelWindow(HWND handle, InputTracker& input);
    ~TopLevelWindow() override;

    HWND handle() const { return handle_; }
    // Shows the model's state of the window itself.
    virtual void syncWindow(const WindowState& state, ModelChange what);
    // Creates the control's widget when it has none yet, then shows its state.
    void syncControl(const WindowState& control);
    // Shows a change of the control's items when the program next waits, so that a list filled
    // item by item is shown once.
    void deferControl(const WindowState& control);
    // Shows what was deferred; the driver calls it before Qt may paint or take input.
    virtual void showDeferred();
    void removeControl(HWND control);
    // The widget showing one of our controls, nullptr for another.
    QWidget* controlWidget(HWND control) const;
    // Gives the keyboard focus to the control the model has focused, if it is one of ours.
    void showFocus(HWND focus);

protected:
    // Where controls are placed (their rectangles are in its coordinates).
    virtual QWidget* controlArea() = 0;
    InputTracker& input() { return input_; }
    // Dialogs answer Enter with their default button and Escape with Cancel.
    virtual bool takesDialogKeys() const { return false; }
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void linkMnemonics(const WindowState& state);
    void noteFocusIn(QObject* watched, const QFocusEvent& event);
    void showDefaultButton();

    HWND handle_;
    InputTracker& input_;
    std::map<HWND, std::unique_ptr<Control>> controls_;
    std::set<HWND> deferred_;
};
