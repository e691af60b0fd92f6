// A dialog made from a resource: a window of its own, not modal to Qt (the platform runs the
// modal loop and disables the owner), laid out in the dialog's font. A dialog larger than the
// screen shows as much as fits and scrolls the rest, so that every button stays within reach.
#pragma once

#include <QPointer>
#include <QScrollArea>

#include "drivers/qt/top_level_window.h"

class DialogWindow : public TopLevelWindow {
    Q_OBJECT
public:
    DialogWindow(const WindowState& state, InputTracker& input);
    ~DialogWindow() override;

    void syncWindow(const WindowState& state, ModelChange what) override;
    // Keeps the dialog above its owner's window and opens it centred on it.
    void setOwnerWindow(QWidget* owner);

protected:
    QWidget* controlArea() override { return area_; }
    bool takesDialogKeys() const override { return true; }

private:
    void centreOnOwner();
    // The client size, cut to what the screen has room for beside the frame.
    QSize shownSize(QSize client) const;

    QPointer<QWidget> owner_;
    QScrollArea* scroller_;
    QWidget* area_;
};
