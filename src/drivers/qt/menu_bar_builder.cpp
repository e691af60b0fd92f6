#include "drivers/qt/menu_bar_builder.h"

#include <QMenu>
#include <QSignalBlocker>

#include "drivers/qt/qt_text.h"
#include "platform/input.h"

namespace {

const QString kPopupName = QStringLiteral("quorvinPopup");

bool Greyed(UINT flags) { return flags & (MF_GRAYED | MF_DISABLED); }

// A greyed item takes no mnemonic's press, so a letter it shares still opens the enabled item.
QString ShownText(const std::string& text, UINT flags) {
    QString shown = ToQString(text).replace(QLatin1Char('\t'), QStringLiteral("    "));
    if (!Greyed(flags)) {
        return shown;
    }
    QString plain;
    for (qsizetype i = 0; i < shown.size(); ++i) {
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

void AddItems(QMenu& menu, const std::vector<MenuItemState>& items, HWND window, InputTracker& input) {
    for (const MenuItemState& item : items) {
        if (item.flags & MF_SEPARATOR) {
            menu.addSeparator();
            continue;
        }
        QString text = ShownText(item.text, item.flags);
        if (item.flags & MF_POPUP) {
            QMenu* popup = menu.addMenu(text);
            popup->setEnabled(!Greyed(item.flags));
            AddItems(*popup, item.children, window, input);
            continue;
        }
        QAction* action = menu.addAction(text);
        action->setEnabled(!Greyed(item.flags));
        bool checked = item.flags & MF_CHECKED;
        action->setCheckable(checked);
        action->setChecked(checked);
        UINT id = item.id;
        QObject::connect(action, &QAction::triggered, action, [action, checked, window, id, &input] {
            // The program sets the check marks, not the click.
            QSignalBlocker blocker(action);
            action->setChecked(checked);
            input.note(PostMenuCommand(window, id));
        });
    }
}

}  // namespace

void BuildMenuBar(QMenuBar& bar, const MenuState& menu, HWND window, InputTracker& input) {
    for (QMenu* popup : bar.findChildren<QMenu*>(kPopupName, Qt::FindDirectChildrenOnly)) {
        // Not deleteLater: the planner's loop runs Qt's events without ever returning to an
        // event loop, so deferred deletions would pile up.
        delete popup;
    }
    bar.clear();
    for (const MenuItemState& top : menu.items) {
        QString text = ShownText(top.text, top.flags);
        if (!(top.flags & MF_POPUP)) {
            QAction* action = bar.addAction(text);
            action->setEnabled(!Greyed(top.flags));
            UINT id = top.id;
            QObject::connect(action, &QAction::triggered, action,
                             [window, id, &input] { input.note(PostMenuCommand(window, id)); });
            continue;
        }
        auto* popup = new QMenu(text, &bar);
        popup->setObjectName(kPopupName);
        popup->setEnabled(!Greyed(top.flags));
        AddItems(*popup, top.children, window, input);
        bar.addMenu(popup);
    }
}
