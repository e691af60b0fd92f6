// One control of the model shown as a Qt widget. `sync` shows the model's state with the widget's
// signals blocked; the widget's own signals become the user's input (Post* calls) only when they
// differ from what the model holds.
#pragma once

#include <QWidget>

#include "drivers/qt/input_tracker.h"
#include "platform/model.h"

class Control {
public:
    Control(HWND handle, InputTracker& input) : handle_(handle), input_(input) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    HWND handle() const { return handle_; }
    virtual QWidget* widget() = 0;
    // Text, state and contents; geometry, visibility and enabled state are shared (syncCommon).
    virtual void syncContents(const WindowState& state) = 0;
    void sync(const WindowState& state);

    // The widget's property naming its control, so focus changes can be traced back.
    static constexpr const char* kHandleProperty = "quorvinHandle";

protected:
    const WindowState* model() const { return FindWindowState(handle_); }
    void post(const std::string& refusal) { input_.note(refusal); }
    // Marks the widget as this control's.
    void adopt(QWidget* widget);

private:
    HWND handle_;
    InputTracker& input_;
};
