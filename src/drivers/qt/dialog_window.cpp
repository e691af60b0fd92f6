/*
 * Keeps a dialog at the fixed size the model gives and centres it on its owner until it is shown.
 * The owner is held weakly and only read when centring, so setOwnerWindow has to come before the
 * sync that places the dialog.
 */
#include "drivers/qt/dialog_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "drivers/qt/qt_fonts.h"

DialogWindow::DialogWindow(const WindowState& state, InputTracker& input) : TopLevelWindow(state.handle, input) {
    // A fixed size: no maximise or minimise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The font the platform measured the dialog units with.
    const DialogTemplate* resource = ProgramResources().findDialog(state.resourceName);
    // Without a template or a font face, the dialog keeps the font Qt gave it.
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
        setFixedSize(std::max(1, state.clientSize.cx), std::max(1, state.clientSize.cy));
        // Once visible, a new size leaves the dialog where the person put it.
        if (!isVisible()) {
            centreOnOwner();
        }
    }
    TopLevelWindow::syncWindow(state, what);
}

// Over the owner as it is now (the person may have moved it), on the screen as a whole.
void DialogWindow::centreOnOwner() {
    QScreen* screen = owner_ ? owner_->screen() : QGuiApplication::primaryScreen();
    QRect area = screen ? screen->availableGeometry() : QRect();
    QRect over = owner_ && owner_->isVisible() ? owner_->frameGeometry() : area;
    // The thickness of the window frame, which is zero as long as Qt knows of no decoration.
    QSize frame = frameGeometry().size() - size();
    QSize outer = size() + frame;
    QPoint place = over.center() - QPoint(outer.width() / 2, outer.height() / 2);
    if (!area.isEmpty()) {
        // QRect::right() is the last pixel inside, hence the + 1: on an area from 0 to 999, a
        // dialog 300 wide may start at 700 at most. The inner max keeps the upper bound from
        // falling below the lower, which std::clamp requires, so a dialog wider than the area sits
        // at its left edge.
        place.setX(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())));
        place.setY(std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    }
    move(place);
}

void DialogWindow::setOwnerWindow(QWidget* owner) {
    owner_ = owner;
    // Asking for winId() creates the native window; before that windowHandle() is null and no
    // transient parent can be set. The owner needs the same.
    winId();
    if (owner && windowHandle()) {
        owner->winId();
        windowHandle()->setTransientParent(owner->windowHandle());
    }
}
