/*
 * Shows the platform's model with Qt widgets and lets the program wait for the user's input.
 * modelChanged is where model changes come in: it creates, updates or destroys the widget of a
 * window, or passes a control's change to the top-level window that holds it. Work put off on the
 * way is shown by showDeferred, which runs before the driver waits, polls or opens a message box.
 * windows_ owns the top-level widgets, surfaces_ what main windows draw from, and controlWindow_
 * leads from a control's handle to its window's; destroy keeps the three in step.
 */
#include "drivers/qt/qt_driver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <cctype>

#include "drivers/qt/dialog_window.h"
#include "drivers/qt/main_window_widget.h"
#include "drivers/qt/message_box.h"
#include "drivers/qt/printing_module.h"
#include "drivers/qt/qt_fonts.h"
#include "drivers/qt/qt_text.h"
#include "platform/model.h"
#include "platform/windows.h"

namespace {

// These kinds get a widget of their own in windows_; other kinds are treated as controls of their
// parent.
bool IsTopLevel(const WindowState& state) {
    return state.kind == WindowKind::TopLevel || state.kind == WindowKind::Dialog;
}

// Makes names that differ only in case share one help window. The cast to unsigned char is needed
// because toupper is undefined for negative values.
std::string HelpKey(const std::string& helpFile) {
    std::string key = helpFile;
    for (char& c : key) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return key;
}

// Help files are named as on a system that ignores case.
QString FindInWorkingDirectory(const QString& name) {
    // An exact match wins over one that differs in case. When nothing matches, the name comes back
    // unchanged, and showHelp then shows an empty text as the file cannot be opened.
    if (QFile::exists(name)) {
        return name;
    }
    const QStringList entries = QDir::current().entryList(QDir::Files);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            return entry;
        }
    }
    return name;
}

}  // namespace

QtDriver::QtDriver() = default;

QtDriver::~QtDriver() {
    // Takes back the one override cursor that setCursor may have left in place.
    if (waitCursor_) {
        QApplication::restoreOverrideCursor();
    }
}

void QtDriver::showDeferred() {
    for (const auto& [handle, window] : windows_) {
        window->showDeferred();
    }
}

void QtDriver::waitForInput() {
    showDeferred();
    // Cleared first, so only input noted from here on ends the wait. Events that post nothing,
    // such as a repaint, just take the loop round again.
    input_.takePosted();
    while (!input_.posted()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // What was changed while Qt ran (a timer's work) is shown before the next input.
        showDeferred();
    }
    input_.takePosted();
}

// Handles what is pending without blocking, and answers whether that queued any input.
bool QtDriver::pollInput() {
    showDeferred();
    input_.takePosted();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return input_.takePosted();
}

int QtDriver::messageBox(HWND owner, std::string_view text, std::string_view caption, UINT style) {
    // The box blocks the caller, so the windows behind it are brought up to date first.
    showDeferred();
    QWidget* ownerWidget = windowWidget(owner);
    if (!ownerWidget) {
        ownerWidget = windowWidget(ActiveInputWindow());
    }
    // A box owned by a window other than the active one (the main window, under a modal dialog)
    // would leave the desktop activating that owner once it closes.
    QPointer<QWidget> active = QApplication::activeWindow();
    int answer = ShowMessageBox(ownerWidget, text, caption, style);
    // The QPointer turns null if that window was destroyed while the box was open.
    if (active && active != QApplication::activeWindow()) {
        active->activateWindow();
    }
    return answer;
}

Canvas& QtDriver::windowSurface(HWND window) {
    // Created on first request, which may come before the window has a widget. The reference stays
    // valid until destroy erases the entry.
    std::unique_ptr<WindowSurface>& surface = surfaces_[window];
    if (!surface) {
        surface = std::make_unique<WindowSurface>(window);
    }
    return *surface;
}

std::unique_ptr<PrinterDevice> QtDriver::openPrinter(const std::string& driver, const std::string& device,
                                                     const std::string& port) {
    return OpenModulePrinter(driver, device, port);
}

std::optional<PrinterChoice> QtDriver::choosePrinter(HWND owner) {
    PrintingModule* module = LoadedPrintingModule();
    // Without the module the caller gets the same answer as when the dialog is cancelled.
    if (!module) {
        return std::nullopt;
    }
    QWidget* ownerWidget = windowWidget(owner);
    return module->choosePrinter(ownerWidget ? ownerWidget : windowWidget(ActiveInputWindow()));
}

SIZE QtDriver::dialogBaseUnits(const FontSpec& font) { return DialogBaseUnitsOf(FontFromSpec(font)); }

// Takes the first main window's bar; before there is one, a temporary bar with a single title is
// measured instead.
int QtDriver::menuBarHeight() const {
    for (const auto& [handle, window] : windows_) {
        if (auto* main = dynamic_cast<MainWindowWidget*>(window.get())) {
            return main->menuBarHeight();
        }
    }
    QMenuBar bar;
    bar.addMenu(QStringLiteral("&File"));
    return bar.sizeHint().height();
}

SIZE QtDriver::frameExtra(bool hasMenu) {
    // What the window manager puts around a window, known once one of ours is on screen.
    QSize decoration(0, 0);
    for (const auto& [handle, window] : windows_) {
        if (window->isVisible()) {
            decoration = window->frameGeometry().size() - window->size();
            break;
        }
    }
    // A frame of 610 x 440 around a window of 600 x 410 gives 10 x 30, and 10 x 52 with a menu bar
    // 22 high. Until a window is visible, the decoration counts as 0.
    return SIZE{decoration.width(), decoration.height() + (hasMenu ? menuBarHeight() : 0)};
}

RECT QtDriver::defaultWindowRect() {
    QScreen* screen = QGuiApplication::primaryScreen();
    QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // An eighth of the screen stays free on each side: an area of 1024 x 768 at the origin gives
    // left 128, top 96, right 896 and bottom 672.
    int left = area.left() + area.width() / 8;
    int top = area.top() + area.height() / 8;
    return RECT{left, top, left + area.width() * 3 / 4, top + area.height() * 3 / 4};
}

void QtDriver::showHelp(HWND owner, const std::string& helpFile, UINT command) {
    if (command == HELP_QUIT) {
        closeHelp(helpFile);
        return;
    }
    std::unique_ptr<HelpWindow>& window = help_[HelpKey(helpFile)];
    if (!window) {
        window = std::make_unique<HelpWindow>(ToQString(helpFile), nullptr);
    }
    QFile file(FindInWorkingDirectory(ToQString(helpFile)));
    // The file is read again on every call, also for a window that is already open.
    window->showHelpText(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    if (QWidget* ownerWidget = windowWidget(owner); ownerWidget && !window->isVisible()) {
        // Cascaded, so a second help window does not hide the first one exactly.
        QPoint place = ownerWidget->pos() + QPoint(32, 32);
        // Each shift calls for another pass, since the new place may be that of a window already
        // checked. With the owner at (100, 100) the first help window goes to (132, 132) and the
        // second to (164, 164).
        for (bool taken = true; taken;) {
            taken = false;
            for (const auto& [key, other] : help_) {
                if (other != window && other->isVisible() && other->pos() == place) {
                    place += QPoint(32, 32);
                    taken = true;
                }
            }
        }
        window->move(place);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void QtDriver::closeHelp(const std::string& helpFile) { help_.erase(HelpKey(helpFile)); }

// The window stays owned by help_, so the pointer is valid only until closeHelp for the same file.
HelpWindow* QtDriver::helpWindow(const std::string& helpFile) const {
    auto found = help_.find(HelpKey(helpFile));
    return found == help_.end() ? nullptr : found->second.get();
}

void QtDriver::setCursor(int cursorId) {
    bool wait = cursorId == IDC_WAIT;
    // Qt stacks override cursors, so each push needs exactly one restore. Asking for IDC_WAIT
    // twice pushes once, and the next other cursor takes it off.
    if (wait == waitCursor_) {
        return;
    }
    waitCursor_ = wait;
    if (wait) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

TopLevelWindow* QtDriver::windowWidget(HWND window) const {
    auto found = windows_.find(window);
    return found == windows_.end() ? nullptr : found->second.get();
}

QWidget* QtDriver::controlWidget(HWND control) const {
    auto found = controlWindow_.find(control);
    TopLevelWindow* window = found == controlWindow_.end() ? nullptr : windowWidget(found->second);
    return window ? window->controlWidget(control) : nullptr;
}

// Returns the widget of a top-level window, building it with its controls if there is none yet. A
// new one has already been synced as Created on return.
TopLevelWindow* QtDriver::ensureWindow(const WindowState& state) {
    std::unique_ptr<TopLevelWindow>& window = windows_[state.handle];
    if (window) {
        return window.get();
    }
    if (state.kind == WindowKind::Dialog) {
        auto dialog = std::make_unique<DialogWindow>(state, input_);
        // An owner without a widget gives nullptr here; it is not created on the way.
        dialog->setOwnerWindow(windowWidget(state.owner));
        window = std::move(dialog);
    } else {
        window = std::make_unique<MainWindowWidget>(state.handle,
                                                    static_cast<WindowSurface&>(windowSurface(state.handle)), input_);
    }
    // Controls that were in the model before the window had a widget are added now, ahead of the
    // window's own first sync.
    for (HWND child : state.children) {
        if (const WindowState* control = FindWindowState(child)) {
            window->syncControl(*control);
            controlWindow_[child] = state.handle;
        }
    }
    window->syncWindow(state, ModelChange::Created);
    return window.get();
}

void QtDriver::destroy(HWND window) {
    if (auto found = windows_.find(window); found != windows_.end()) {
        // The entries of its controls go too, so that controlWindow_ does not lead to a window
        // that is gone.
        for (auto it = controlWindow_.begin(); it != controlWindow_.end();) {
            it = it->second == window ? controlWindow_.erase(it) : std::next(it);
        }
        // The widget goes before the surface, because a main window's client area was built on a
        // reference to it.
        windows_.erase(found);
        surfaces_.erase(window);
        return;
    }
    if (auto found = controlWindow_.find(window); found != controlWindow_.end()) {
        if (TopLevelWindow* top = windowWidget(found->second)) {
            top->removeControl(window);
        }
        controlWindow_.erase(found);
    }
}

void QtDriver::modelChanged(HWND window, ModelChange what) {
    // A handle without state is treated like a destroyed one; destroy does nothing for a handle it
    // does not know.
    const WindowState* state = what == ModelChange::Destroyed ? nullptr : FindWindowState(window);
    if (!state) {
        destroy(window);
        return;
    }
    if (IsTopLevel(*state)) {
        // Asked before ensureWindow, which syncs a new window itself; only one that was there
        // before still needs this change.
        bool existed = windowWidget(window) != nullptr;
        TopLevelWindow* top = ensureWindow(*state);
        if (existed) {
            top->syncWindow(*state, what);
        }
        return;
    }
    const WindowState* parent = FindWindowState(state->parent);
    if (!parent || !IsTopLevel(*parent)) {
        return;
    }
    // A control's change may be the first to need the parent's widget, which is then built here.
    TopLevelWindow* top = ensureWindow(*parent);
    // Only changes of items are deferred; other changes are passed to syncControl at once.
    if (what == ModelChange::Items) {
        top->deferControl(*state);
    } else {
        top->syncControl(*state);
    }
    controlWindow_[window] = parent->handle;
    // Created counts as well, so that a control holding the focus in the model gets it once its
    // widget exists.
    if (what == ModelChange::Focus || what == ModelChange::Created) {
        top->showFocus(GetFocus());
    }
}
