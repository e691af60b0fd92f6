#include "drivers/qt/dialog_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>

#include "drivers/qt/qt_fonts.h"

DialogWindow::DialogWindow(const WindowState& state, InputTracker& input)
    : TopLevelWindow(state.handle, input), scroller_(new QScrollArea(this)), area_(new QWidget) {
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidget(area_);
    // The focus moved by the keyboard or the program is brought into view.
    connect(qApp, &QApplication::focusChanged, scroller_, [this](QWidget*, QWidget* now) {
        if (now && area_->isAncestorOf(now)) scroller_->ensureWidgetVisible(now);
    });
    // A fixed size: no maximise or minimise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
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
        const QSize client(std::max(1, state.clientSize.cx), std::max(1, state.clientSize.cy));
        area_->setFixedSize(client);
        const QSize shown = shownSize(client);
        setFixedSize(shown);
        scroller_->setGeometry(QRect(QPoint(0, 0), shown));
        if (!isVisible()) {
            centreOnOwner();
        }
    }
    TopLevelWindow::syncWindow(state, what);
}

QSize DialogWindow::shownSize(QSize client) const {
    QScreen* screen = owner_ ? owner_->screen() : QGuiApplication::primaryScreen();
    if (!screen) return client;
    // Before the window manager has framed the window its frame is not known; a title bar's worth
    // is kept free.
    QSize frame = frameGeometry().size() - size();
    if (frame.height() <= 0) frame = QSize(8, 32);
    const QSize room = screen->availableGeometry().size() - frame;
    if (client.width() <= room.width() && client.height() <= room.height()) return client;
    // A scroll bar on one side takes room from the other.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize shown = client.boundedTo(room);
    if (client.height() > room.height()) shown.setWidth(std::min(room.width(), client.width() + bar));
    if (client.width() > room.width()) shown.setHeight(std::min(room.height(), client.height() + bar));
    return shown;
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
