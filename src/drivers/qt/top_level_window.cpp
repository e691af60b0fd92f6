#include "drivers/qt/top_level_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>

#include "drivers/qt/control_factory.h"
#include "drivers/qt/dialog_keys.h"
#include "drivers/qt/qt_text.h"
#include "drivers/qt/static_control.h"
#include "platform/input.h"
#include "platform/windows.h"

namespace {
// Alt with a printable key, AltGr's characters (Ctrl+Alt on some layouts) left alone. A mnemonic's
// shortcut takes its press before the control sees it.
bool IsUnclaimedAltLetter(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    return (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) && !key.text().isEmpty() &&
           key.text().at(0).isPrint();
}
}  // namespace

TopLevelWindow::TopLevelWindow(HWND handle, InputTracker& input) : handle_(handle), input_(input) {
    installEventFilter(this);
}

TopLevelWindow::~TopLevelWindow() = default;

void TopLevelWindow::syncWindow(const WindowState& state, ModelChange what) {
    if (what == ModelChange::Created || what == ModelChange::Text) {
        setWindowTitle(ToQString(state.text));
    }
    setEnabled(state.enabled);
    if (state.visible != isVisible()) {
        setVisible(state.visible);
    }
    if (what == ModelChange::Created || what == ModelChange::State || what == ModelChange::Focus) {
        linkMnemonics(state);
        showFocus(GetFocus());
    }
}

void TopLevelWindow::syncControl(const WindowState& control) {
    deferred_.erase(control.handle);
    auto found = controls_.find(control.handle);
    if (found == controls_.end()) {
        std::unique_ptr<Control> made = MakeControl(control, controlArea(), input_);
        if (!made) {
            return;
        }
        made->widget()->installEventFilter(this);
        found = controls_.emplace(control.handle, std::move(made)).first;
    }
    found->second->sync(control);
}

void TopLevelWindow::deferControl(const WindowState& control) {
    if (controls_.contains(control.handle)) {
        deferred_.insert(control.handle);
    } else {
        syncControl(control);
    }
}

void TopLevelWindow::showDeferred() {
    std::set<HWND> pending = std::move(deferred_);
    deferred_.clear();
    for (HWND handle : pending) {
        if (const WindowState* control = FindWindowState(handle)) {
            syncControl(*control);
        }
    }
}

void TopLevelWindow::removeControl(HWND control) {
    deferred_.erase(control);
    auto found = controls_.find(control);
    if (found == controls_.end()) {
        return;
    }
    delete found->second->widget();
    controls_.erase(found);
}

QWidget* TopLevelWindow::controlWidget(HWND control) const {
    auto found = controls_.find(control);
    return found == controls_.end() ? nullptr : found->second->widget();
}

void TopLevelWindow::showFocus(HWND focus) {
    auto found = controls_.find(focus);
    if (found == controls_.end()) {
        return;
    }
    QWidget* w = found->second->widget();
    if (!w->hasFocus()) {
        w->setFocus(Qt::OtherFocusReason);
    }
    // Marked from the start, not only once the person has pressed Tab.
    setAttribute(Qt::WA_KeyboardFocusChange);
    w->update();
}

// A '&' in a static text moves the focus to the control that follows it, as in Windows dialogs.
void TopLevelWindow::linkMnemonics(const WindowState& state) {
    StaticControl* pending = nullptr;
    for (HWND child : state.children) {
        auto found = controls_.find(child);
        if (found == controls_.end()) {
            continue;
        }
        if (auto* label = dynamic_cast<StaticControl*>(found->second.get())) {
            pending = label;
        } else if (pending && found->second->widget()->focusPolicy() != Qt::NoFocus) {
            pending->setBuddy(found->second->widget());
            pending = nullptr;
        }
    }
}

void TopLevelWindow::closeEvent(QCloseEvent* event) {
    // The program decides whether the window closes.
    event->ignore();
    input_.note(PostClose(handle_));
}

// Only the user's own moves count: focus given back on activation or by the program is not input.
void TopLevelWindow::noteFocusIn(QObject* watched, const QFocusEvent& event) {
    switch (event.reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: break;
    default: return;
    }
    QVariant handle = watched->property(Control::kHandleProperty);
    HWND control(handle.toUInt());
    if (handle.isValid() && control != GetFocus()) {
        input_.note(PostFocus(control));
    }
}

// A push button with the focus looks like the default one, which Enter then gives; elsewhere the
// dialog's own default button does.
void TopLevelWindow::showDefaultButton() {
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    bool focusOnPushButton = false;
    for (const auto& [handle, control] : controls_) {
        focusOnPushButton = focusOnPushButton || (focused && control->widget() == focused);
    }
    for (const auto& [handle, control] : controls_) {
        auto* button = qobject_cast<QPushButton*>(control->widget());
        const WindowState* state = FindWindowState(handle);
        if (button && state) {
            button->setDefault(focusOnPushButton ? button == focused : state->isButtonOfType(BS_DEFPUSHBUTTON));
        }
    }
}

bool TopLevelWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        noteFocusIn(watched, *static_cast<QFocusEvent*>(event));
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        showDefaultButton();
    }
    if (event->type() == QEvent::KeyPress && IsUnclaimedAltLetter(*static_cast<QKeyEvent*>(event))) {
        // An Alt+letter that no mnemonic took: in a Windows dialog it types nothing.
        return true;
    }
    if (event->type() == QEvent::KeyPress && takesDialogKeys()) {
        QVariant handle = watched->property(Control::kHandleProperty);
        const WindowState* focused = handle.isValid() ? FindWindowState(HWND(handle.toUInt())) : nullptr;
        if (std::optional<DialogKey> key = DialogKeyFor(*static_cast<QKeyEvent*>(event), focused)) {
            input_.note(PostKey(handle_, key->key, key->shift));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
