#include "drivers/qt/dialog_window.h"

#include <QWindow>

#include "drivers/qt/qt_fonts.h"

DialogWindow::DialogWindow(const WindowState& state, InputTracker& input) : TopLevelWindow(state.handle, input) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    if (const DialogTemplate* resource = ProgramResources().findDialog(state.resourceName)) {
        setFont(DialogFont(resource->fontFace, resource->fontPointSize));
    }
}

DialogWindow::~DialogWindow() = default;

void DialogWindow::syncWindow(const WindowState& state, ModelChange what) {
    if (what == ModelChange::Created || what == ModelChange::Geometry) {
        if (!isVisible()) {
            move(state.rect.left, state.rect.top);
        }
        setFixedSize(std::max(1, state.clientSize.cx), std::max(1, state.clientSize.cy));
    }
    TopLevelWindow::syncWindow(state, what);
}

void DialogWindow::setOwnerWindow(QWidget* owner) {
    winId();
    if (owner && windowHandle()) {
        owner->winId();
        windowHandle()->setTransientParent(owner->windowHandle());
    }
}
