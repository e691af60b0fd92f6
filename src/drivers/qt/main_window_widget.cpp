/*
 * Shows a top-level window of the model and turns resizing, minimizing, scroll keys and the wheel
 * into posted input. syncWindow carries model changes into the menu bar, the scroll bars and the
 * window size, and layOut then divides the window among its parts. Sizes travel both ways:
 * resizeForClient adds the surrounding bars to the model's client size, while reportClientSize
 * posts the real client size only when the two differ, which keeps them from answering each other
 * endlessly. Menu changes after the first build wait for showDeferred.
 */
#include "drivers/qt/main_window_widget.h"

#include <QEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QWindowStateChangeEvent>

#include "drivers/qt/menu_bar_builder.h"
#include "platform/input.h"

MainWindowWidget::MainWindowWidget(HWND handle, WindowSurface& surface, InputTracker& input)
    : TopLevelWindow(handle, input),
      menuBar_(new QMenuBar(this)),
      client_(new ClientArea(surface, this)),
      vertical_(new QScrollBar(Qt::Vertical, this), handle, SB_VERT, input),
      horizontal_(new QScrollBar(Qt::Horizontal, this), handle, SB_HORZ, input) {
    // The bar has to stay inside the window, because layOut and resizeForClient count its height.
    menuBar_->setNativeMenuBar(false);
    menuBar_->hide();
    vertical_.scrollBar()->hide();
    horizontal_.scrollBar()->hide();
    // The wheel over a bar scrolls by lines like the wheel over the window, not by dragging the thumb.
    client_->installEventFilter(this);
    vertical_.scrollBar()->installEventFilter(this);
    horizontal_.scrollBar()->installEventFilter(this);
}

MainWindowWidget::~MainWindowWidget() = default;

// A negative value means not measured yet; rebuildMenuBar and resizeEvent set it back to -1.
int MainWindowWidget::menuBarHeight() const {
    if (menuBarHeight_ < 0) {
        menuBarHeight_ = menuBar_->sizeHint().height();
    }
    return menuBarHeight_;
}

void MainWindowWidget::syncWindow(const WindowState& state, ModelChange what) {
    if (what == ModelChange::Created || what == ModelChange::Menu) {
        const MenuState* menu = state.menu ? FindMenuState(state.menu) : nullptr;
        // Items the program enables one by one are shown together; a bar shown for the first
        // time gets its items now, as its height depends on them.
        menuStale_ = menu != nullptr;
        if (menu && menuBar_->actions().isEmpty()) {
            rebuildMenuBar();
        }
        menuBar_->setVisible(menu != nullptr);
    }
    // The scroll bars are shown or hidden before the layout, which reads their visibility.
    if (what == ModelChange::Created || what == ModelChange::Scroll) {
        vertical_.show(state.vscroll);
        horizontal_.show(state.hscroll);
        vertical_.scrollBar()->setVisible(state.vscroll.shown());
        horizontal_.scrollBar()->setVisible(state.hscroll.shown());
    }
    if (what == ModelChange::Created || what == ModelChange::Geometry) {
        resizeForClient(state);
    }
    // Needed even when the size stays the same, as a bar that appeared or went away moves the
    // client area without a resize event.
    layOut();
    TopLevelWindow::syncWindow(state, what);
    // reportClientSize posts nothing for an invisible window, so it is asked again once the base
    // class has handled the state change.
    if (what == ModelChange::State) {
        reportClientSize();
    }
}

void MainWindowWidget::showDeferred() {
    TopLevelWindow::showDeferred();
    // However many menu changes came since the last call, the bar is rebuilt once, from the menu
    // the model holds now.
    if (menuStale_) {
        rebuildMenuBar();
    }
}

void MainWindowWidget::rebuildMenuBar() {
    menuStale_ = false;
    const WindowState* state = FindWindowState(handle());
    const MenuState* menu = state && state->menu ? FindMenuState(state->menu) : nullptr;
    if (menu) {
        BuildMenuBar(*menuBar_, *menu, handle(), input());
        menuBarHeight_ = -1;
    }
}

// The model's view of what surrounds the client area, so a menu removed in the same change
// does not count.
void MainWindowWidget::resizeForClient(const WindowState& state) {
    if (minimized_ || state.clientSize.cx <= 0 || state.clientSize.cy <= 0) {
        return;
    }
    // The reverse of layOut: a client of 600 x 400 with a vertical bar 15 wide and a menu bar 22
    // high needs a window of 615 x 422.
    int width = state.clientSize.cx + (state.vscroll.shown() ? vertical_.scrollBar()->sizeHint().width() : 0);
    int height = state.clientSize.cy + (state.menu ? menuBarHeight() : 0) +
                 (state.hscroll.shown() ? horizontal_.scrollBar()->sizeHint().height() : 0);
    // The model's position is applied only while the window is hidden; a visible one stays where
    // it is on the desktop.
    if (!isVisible()) {
        move(state.rect.left, state.rect.top);
    }
    if (size() != QSize(width, height)) {
        resize(width, height);
    }
}

void MainWindowWidget::layOut() {
    // isVisibleTo(this) asks whether the bar would show along with the window, so the layout is
    // right before the window itself is on screen; isVisible would be false for every bar then.
    int top = menuBar_->isVisibleTo(this) ? menuBarHeight() : 0;
    int barWidth = vertical_.scrollBar()->isVisibleTo(this) ? vertical_.scrollBar()->sizeHint().width() : 0;
    int barHeight = horizontal_.scrollBar()->isVisibleTo(this) ? horizontal_.scrollBar()->sizeHint().height() : 0;
    // A window smaller than its bars gives a client size of 0 rather than a negative one.
    int clientWidth = std::max(0, width() - barWidth);
    int clientHeight = std::max(0, height() - top - barHeight);
    menuBar_->setGeometry(0, 0, width(), top);
    client_->setGeometry(0, top, clientWidth, clientHeight);
    vertical_.scrollBar()->setGeometry(clientWidth, top, barWidth, clientHeight);
    horizontal_.scrollBar()->setGeometry(0, top + clientHeight, clientWidth, barHeight);
    reportClientSize();
}

void MainWindowWidget::reportClientSize() {
    const WindowState* state = FindWindowState(handle());
    if (!state || minimized_ || !isVisible()) {
        return;
    }
    QSize client = client_->size();
    // An empty client area is not reported, nor is a size the model already has, such as one that
    // resizeForClient has just set.
    if (client.width() > 0 && client.height() > 0 &&
        (client.width() != state->clientSize.cx || client.height() != state->clientSize.cy)) {
        input().note(PostResize(handle(), client.width(), client.height()));
    }
}

void MainWindowWidget::resizeEvent(QResizeEvent* event) {
    TopLevelWindow::resizeEvent(event);
    menuBarHeight_ = -1;  // a narrower bar may wrap
    layOut();
}

void MainWindowWidget::changeEvent(QEvent* event) {
    TopLevelWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) {
        return;
    }
    // Maximizing sends this event too, so only a real change of the minimized state goes on.
    bool minimized = isMinimized();
    if (minimized == minimized_) {
        return;
    }
    // Set before reportClientSize runs, which returns early while minimized_ is true.
    minimized_ = minimized;
    input().note(minimized ? PostMinimize(handle()) : PostRestore(handle()));
    if (!minimized) {
        reportClientSize();
    }
}

void MainWindowWidget::requestScroll(const ScrollRequest& request) {
    input().note(PostScroll(handle(), request.bar, request.code, 0));
}

// One wheel event may give several requests or none; each is posted on its own. The client area
// and both scroll bars share wheel_.
void MainWindowWidget::scrollByWheel(const QWheelEvent& event, bool sideways) {
    for (const ScrollRequest& request : wheel_.take(event, sideways)) {
        requestScroll(request);
    }
}

void MainWindowWidget::keyPressEvent(QKeyEvent* event) {
    std::optional<ScrollRequest> request = ScrollRequestForKey(event->key());
    // Keys of the numeric keypad carry KeypadModifier and still scroll; with Ctrl, Shift or Alt
    // held the key goes to the base class.
    if (!request || event->modifiers() & ~Qt::KeypadModifier) {
        TopLevelWindow::keyPressEvent(event);
        return;
    }
    requestScroll(*request);
}

void MainWindowWidget::wheelEvent(QWheelEvent* event) { scrollByWheel(*event, false); }

bool MainWindowWidget::eventFilter(QObject* watched, QEvent* event) {
    // The report view's buttons keep the focus after a click; the keys that scroll still scroll the
    // report rather than move between the buttons.
    if (event->type() == QEvent::KeyPress && watched->property(Control::kHandleProperty).isValid()) {
        auto* key = static_cast<QKeyEvent*>(event);
        std::optional<ScrollRequest> request = ScrollRequestForKey(key->key());
        if (request && !(key->modifiers() & ~Qt::KeypadModifier)) {
            requestScroll(*request);
            return true;
        }
    }
    // Returning true ends the event here, so a scroll bar does not also move by itself. Only the
    // wheel over the horizontal bar scrolls sideways.
    if (event->type() == QEvent::Wheel &&
        (watched == client_ || watched == vertical_.scrollBar() || watched == horizontal_.scrollBar())) {
        scrollByWheel(*static_cast<QWheelEvent*>(event), watched == horizontal_.scrollBar());
        return true;
    }
    return TopLevelWindow::eventFilter(watched, event);
}
