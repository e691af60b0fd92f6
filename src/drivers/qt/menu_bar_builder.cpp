#include "drivers/qt/menu_bar_builder.h"

#include <QMenu>
#include <QSignalBlocker>

#include "drivers/qt/qt_text.h"
#include "platform/input.h"

namespace {

// Marks the popups made here, so the next rebuild can find them among the bar's children.
const QString kPopupName = QStringLiteral("quorvinPopup");

bool Greyed(UINT flags) { return flags & (MF_GRAYED | MF_DISABLED); }

// A greyed item takes no mnemonic's press, so a letter it shares still opens the enabled item.
QString ShownText(const std::string& text, UINT flags) {
    // Qt takes the text after a tab for a shortcut column; spaces keep it part of the label.
    QString shown = ToQString(text).replace(QLatin1Char('\t'), QStringLiteral("    "));
    if (!Greyed(flags)) {
        return shown;
    }
    QString plain;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // A single '&' is dropped and a doubled one is kept whole: "&Open" becomes "Open", while
        // "A && B" stays as it is and shows one '&'.
        if (shown[i] == QLatin1Char('&') && i + 1 < shown.size() && shown[i + 1] != QLatin1Char('&')) {
            continue;
        }
        plain += shown[i];
        if (shown[i] == QLatin1Char('&')) {
            plain += shown[++i];
        }
    }
    return plain;
}

// What a command item shows; the state a click gives back is its checkable flag.
void ShowCommand(QAction& action, const MenuItemState& item) {
    action.setText(ShownText(item.text, item.flags));
    action.setEnabled(!Greyed(item.flags));
    const bool checked = item.flags & MF_CHECKED;
    action.setCheckable(checked);
    action.setChecked(checked);
}

void ShowPopup(QMenu& popup, const MenuItemState& item) {
    popup.setTitle(ShownText(item.text, item.flags));
    popup.setEnabled(!Greyed(item.flags));
}

void AddCommand(QAction& action, const MenuItemState& item, HWND window, InputTracker& input) {
    action.setData(item.id);
    ShowCommand(action, item);
    QObject::connect(&action, &QAction::triggered, &action, [&action, window, id = item.id, &input] {
        // The program sets the check marks, not the click.
        QSignalBlocker blocker(&action);
        action.setChecked(action.isCheckable());
        input.note(PostMenuCommand(window, id));
    });
}

void AddItems(QMenu& menu, const std::vector<MenuItemState>& items, HWND window, InputTracker& input) {
    for (const MenuItemState& item : items) {
        if (item.flags & MF_SEPARATOR) {
            menu.addSeparator();
            continue;
        }
        if (item.flags & MF_POPUP) {
            QMenu* popup = menu.addMenu(QString());
            ShowPopup(*popup, item);
            AddItems(*popup, item.children, window, input);
            continue;
        }
        AddCommand(*menu.addAction(QString()), item, window, input);
    }
}

// Whether `actions` were built from items of the same kinds, popups and commands as `items`.
bool SameShape(const QList<QAction*>& actions, const std::vector<MenuItemState>& items) {
    if (actions.size() != static_cast<qsizetype>(items.size())) return false;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const MenuItemState& item = items[index];
        const QAction& action = *actions[static_cast<qsizetype>(index)];
        if (item.flags & MF_SEPARATOR) {
            if (!action.isSeparator()) return false;
        } else if (item.flags & MF_POPUP) {
            if (!action.menu() || !SameShape(action.menu()->actions(), item.children)) return false;
        } else if (action.isSeparator() || action.menu() || action.data().toUInt() != item.id) {
            return false;
        }
    }
    return true;
}

// Items of the same shape take the new texts, greying and check marks in place.
void ShowItems(const QList<QAction*>& actions, const std::vector<MenuItemState>& items) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        const MenuItemState& item = items[index];
        QAction& action = *actions[static_cast<qsizetype>(index)];
        if (item.flags & MF_SEPARATOR) continue;
        if (item.flags & MF_POPUP) {
            ShowPopup(*action.menu(), item);
            ShowItems(action.menu()->actions(), item.children);
        } else {
            ShowCommand(action, item);
        }
    }
}

}  // namespace

void BuildMenuBar(QMenuBar& bar, const MenuState& menu, HWND window, InputTracker& input) {
    // Building the popups afresh costs a start-up or a user command more than all else it does.
    if (!bar.actions().isEmpty() && SameShape(bar.actions(), menu.items)) {
        ShowItems(bar.actions(), menu.items);
        return;
    }
    for (QMenu* popup : bar.findChildren<QMenu*>(kPopupName, Qt::FindDirectChildrenOnly)) {
        // Not deleteLater: the planner's loop runs Qt's events without ever returning to an
        // event loop, so deferred deletions would pile up.
        delete popup;
    }
    bar.clear();
    for (const MenuItemState& top : menu.items) {
        if (!(top.flags & MF_POPUP)) {
            AddCommand(*bar.addAction(QString()), top, window, input);
            continue;
        }
        auto* popup = new QMenu(&bar);
        popup->setObjectName(kPopupName);
        ShowPopup(*popup, top);
        AddItems(*popup, top.children, window, input);
        bar.addMenu(popup);
    }
}
