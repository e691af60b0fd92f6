// Every dialog of the two programs, built by the Qt driver: each text has room for its letters,
// descenders included, at the scale the desktop asks for.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <functional>
#include <string>
#include <vector>

#include "platform/resource_checks.h"
#include "platform/windows.h"
#include "qt/desktop_run.h"
#include "resources/install_resources.h"
#include "resources/quorvin_resources.h"

namespace {

// Tells OpenOneDialog which dialog to make, as its fixed signature has no room for a name. It has
// to be set before run().
std::string gDialogName;

// Closing the window ends the run.
BOOL PlainDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        DestroyWindow(dialog);
        PostQuitMessage(0);
    }
    return message == WM_INITDIALOG || message == WM_COMMAND;
}

int OpenOneDialog(HINSTANCE instance, HINSTANCE, const std::string&, int) {
    HWND dialog = CreateDialog(instance, gDialogName, HWND(), PlainDialogProc);
    // Leaves at once, because without a dialog nothing would ever post the quit message and the
    // loop would wait forever.
    if (!dialog) return 1;
    ShowWindow(dialog, SW_SHOW);
    MSG msg;
    while (GetMessage(&msg, HWND(), 0, 0)) {
        // A message that the dialog handling has taken, such as Tab moving the focus, must not be
        // dispatched a second time.
        if (!IsDialogMessage(dialog, &msg)) DispatchMessage(&msg);
    }
    return 0;
}

// The widget's text, without the mnemonic marks.
QString ShownText(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().remove(QLatin1Char('&'));
    // Other widgets count as having no text, and the test passes over them.
    return QString();
}

// Letters cut off at the bottom leave dark pixels on the widget's last row.
bool InkOnLastRow(QWidget* widget) {
    // Limited to labels, since a button's border may itself put dark pixels on the last row.
    if (!qobject_cast<QLabel*>(widget)) return false;
    QImage image = widget->grab().toImage();
    for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, image.height() - 1)) < 128) return true;
    }
    return false;
}

struct Program {
    const char* name;
    const EmbeddedResources& (*embedded)();
};

class PlannerDialogs : public testing::TestWithParam<Program> {
protected:
    // Opens each dialog of the program on its own, as the desktop shows it, for `check`.
    static void CheckEveryDialog(const std::function<void(const DialogTemplate&, TopLevelWindow&)>& check) {
        const ResourceSet resources = WholeResourceSet(GetParam().embedded());
        ASSERT_FALSE(resources.dialogs.empty());
        for (const DialogTemplate& dialog : resources.dialogs) {
            DesktopRun desktop;
            gDialogName = dialog.name;
            desktop.then([&] {
                TopLevelWindow* window = desktop.driver().windowWidget(ActiveInputWindow());
                ASSERT_NE(window, nullptr) << dialog.name;
                check(dialog, *window);
                window->close();
            });
            desktop.run(resources, OpenOneDialog);
        }
    }
};

TEST_P(PlannerDialogs, EveryTextHasRoomForItsLettersDescendersIncluded) {
    CheckEveryDialog([](const DialogTemplate& dialog, TopLevelWindow& window) {
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            QString text = ShownText(widget);
            if (text.isEmpty() || qobject_cast<QGroupBox*>(widget)) continue;
            QFontMetrics metrics(widget->font());
            EXPECT_GE(widget->height(), metrics.height())
                << dialog.name << ": \"" << text.toStdString() << "\" " << widget->height() << " < " << metrics.height()
                << " font " << widget->font().toString().toStdString();
            EXPECT_FALSE(InkOnLastRow(widget)) << dialog.name << ": \"" << text.toStdString() << "\" is cut";
        }
    });
}

// A dialog never grows past the screen: what does not fit scrolls, with every control inside the
// scrolled area and the scroll bars reaching its far edges.
TEST_P(PlannerDialogs, EveryDialogFitsTheScreenAndScrollsWhatDoesNot) {
    CheckEveryDialog([](const DialogTemplate& dialog, TopLevelWindow& window) {
        const QSize room = window.screen()->availableGeometry().size();
        EXPECT_LE(window.width(), room.width()) << dialog.name;
        EXPECT_LE(window.height(), room.height()) << dialog.name;
        auto* scroller = window.findChild<QScrollArea*>();
        ASSERT_NE(scroller, nullptr) << dialog.name;
        QWidget* area = scroller->widget();
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            if (!widget->property(Control::kHandleProperty).isValid()) continue;
            EXPECT_TRUE(area->isAncestorOf(widget)) << dialog.name;
            EXPECT_TRUE(area->rect().contains(widget->geometry())) << dialog.name;
        }
        QCoreApplication::processEvents();
        EXPECT_GE(scroller->verticalScrollBar()->maximum(), area->height() - scroller->viewport()->height())
            << dialog.name;
        EXPECT_GE(scroller->horizontalScrollBar()->maximum(), area->width() - scroller->viewport()->width())
            << dialog.name;
    });
}

INSTANTIATE_TEST_SUITE_P(Programs, PlannerDialogs,
                         testing::Values(Program{"Planner", QuorvinEmbeddedResources},
                                         Program{"Installer", InstallEmbeddedResources}),
                         [](const testing::TestParamInfo<Program>& test) { return std::string(test.param.name); });

}  // namespace
