/*
 * Carries model state to the widget with its signals blocked, so the update is not mistaken for
 * user input.
 */
#include "drivers/qt/control.h"

#include <QSignalBlocker>

#include "drivers/qt/painter_canvas.h"

void Control::sync(const WindowState& state) {
    QWidget* w = widget();
    QSignalBlocker blocker(w);
    w->setGeometry(ToQRect(state.rect));
    w->setEnabled(state.enabled);
    w->setVisible(state.visible);
    // With redraw off, only the contents wait.
    if (state.redraw) {
        syncContents(state);
    }
}

void Control::adopt(QWidget* widget) { widget->setProperty(kHandleProperty, static_cast<uint>(handle_.value)); }
