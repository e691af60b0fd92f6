#include "drivers/qt/dialog_window.h"

#include <QWindow>

#include "drivers/qt/qt_fonts.h"

DialogWindow::DialogWindow(const WindowState& state, InputTracker& input) : TopLevelWindow(state.handle, input) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The font the platform measured the dialog units with.
    const DialogTemplate* resource = ProgramResources().findDialog(state.resourceName);
    if (resource && !resource->fontFace.empty()) {
        FontSpec font;
        font.stockId = 0;
        font.face = resource->fontFace;
        font.pointSize = resource->fontPointSize;
        font.fixedPitch = state.fixedPitchFont;
        setFont(FontFromSpec(font));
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
