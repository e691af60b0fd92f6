/*
 * Runs a small window program under the Qt driver and checks both directions: what the program
 * draws or sets must show in the Qt widgets, and what is done to the widgets must come back as
 * window messages. Tests queue steps with DesktopRun::then, and run() starts MainWinMain, during
 * whose message loop the steps are carried out. The window procedure notes commands and scroll
 * codes in gSeen, which the fixture empties before each test. The last step of a test has to close
 * the main window, since that posts the quit message run() is waiting for.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "qt/desktop_run.h"

namespace {

// The ids 10, 11 and 12 are what the tests look for or change, and the separator takes up a place
// of its own among the menu's actions.
const char* const kScript = R"(
TESTMENU MENU
BEGIN
    POPUP "&File"
    BEGIN
        MENUITEM "&Open", 10
        MENUITEM "&Greyed", 11, GRAYED
        MENUITEM SEPARATOR
        MENUITEM "&Checked", 12, CHECKED
    END
END

SMALLDLG DIALOG 0, 0, 80, 40
STYLE WS_POPUP | WS_CAPTION
CAPTION "Small"
BEGIN
    PUSHBUTTON "OK", 1, 20, 20, 40, 14
END
)";

// Claims WM_INITDIALOG alone, so pressing the button does nothing here and the test has to destroy
// the dialog itself.
BOOL SmallDialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// Holds ids and scroll codes in the order they arrived. Positions are not kept.
struct Seen {
    std::vector<int> commands;
    std::vector<int> verticalScrolls;
    std::vector<int> horizontalScrolls;
};
// Global because TestWindowProc is a plain function and cannot reach the fixture.
Seen gSeen;

LRESULT TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // Nothing in this program sets a position afterwards, so the bar stays at 0 whatever requests
    // arrive.
    case WM_CREATE: SetScrollRange(window, SB_VERT, 0, 10, FALSE); return 0;
    case WM_HSCROLL: gSeen.horizontalScrolls.push_back(GET_WM_SCROLL_CODE(wParam)); return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        SelectObject(dc, GetStockBrush(BLACK_BRUSH));
        Rectangle(dc, 10, 10, 110, 60);
        // The text adds dark pixels to those of the filled rectangle, which lets the screenshot
        // test ask for more than the rectangle's own count.
        TextOut(dc, 20, 80, "Hello from the planner");
        EndPaint(window, &paint);
        return 0;
    }
    case WM_COMMAND: gSeen.commands.push_back(GET_WM_COMMAND_ID(wParam)); return 0;
    case WM_VSCROLL: gSeen.verticalScrolls.push_back(GET_WM_SCROLL_CODE(wParam)); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

int MainWinMain(HINSTANCE instance, HINSTANCE, const std::string&, int showCommand) {
    WNDCLASS wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = TestWindowProc;
    wc.hInstance = instance;
    wc.hbrBackground = GetStockBrush(WHITE_BRUSH);
    // Written TESTMENU in the script: resource names match without regard to case, as SmallDlg
    // does for the dialog.
    wc.lpszMenuName = "TestMenu";
    wc.lpszClassName = "QtDriverTest";
    RegisterClass(wc);
    HWND window = CreateWindow("QtDriverTest", "Test Main", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0,
                               HWND(), HMENU(), instance);
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG msg;
    while (GetMessage(&msg, HWND(), 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    // The quit message carries the value given to PostQuitMessage, 0 here, and the tests expect it
    // back from run().
    return static_cast<int>(msg.wParam);
}

int DarkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The comparison adds 1 for a pixel darker than middle grey, so black ink counts while
            // the white background and faint smoothed edges do not.
            dark += qGray(image.pixel(x, y)) < 128;
        }
    }
    return dark;
}

// Compares the text with its mnemonic mark, so "Greyed" and "&Greyed" are different items. The
// menu test uses that to tell a greyed item from an enabled one.
QAction* FindAction(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// The helpers look their widgets up afresh at each call, so no step holds on to a menu or bar that
// may have been replaced since. They need the running program and belong inside the queued steps.
class DesktopMainWindow : public ::testing::Test {
protected:
    void SetUp() override { gSeen = Seen{}; }
    TopLevelWindow* mainWidget() { return desktop.driver().windowWidget(MainWindow()); }
    QMenu* fileMenu() {
        auto* bar = mainWidget()->findChild<QMenuBar*>();
        // A bar without actions gives null, because front() on an empty list is not allowed.
        return bar && !bar->actions().isEmpty() ? bar->actions().front()->menu() : nullptr;
    }
    QScrollBar* verticalBar() {
        for (QScrollBar* bar : mainWidget()->findChildren<QScrollBar*>()) {
            if (bar->orientation() == Qt::Vertical) {
                return bar;
            }
        }
        return nullptr;
    }

    ResourceSet resources = ParsedResources(kScript);
    DesktopRun desktop;
};

TEST_F(DesktopMainWindow, ScreenshotAfterDrawingShowsTheDrawing) {
    QImage shot;
    desktop.then([&] {
        ASSERT_NE(mainWidget(), nullptr);
        EXPECT_EQ(mainWidget()->windowTitle(), "Test Main");
        // Grabbed inside the step because the widget is there only while the program runs; the
        // picture is judged after run() has returned.
        shot = mainWidget()->grab().toImage();
        mainWidget()->close();
    });
    EXPECT_EQ(desktop.run(resources, MainWinMain), 0);
    ASSERT_FALSE(shot.isNull());
    // The filled 100 x 50 rectangle alone is 5000 dark pixels.
    EXPECT_GT(DarkPixels(shot), 5000);
}

TEST_F(DesktopMainWindow, MenuShowsTheModelAndItsItemsBecomeCommands) {
    desktop.then([&] {
        QMenu* file = fileMenu();
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->title(), "&File");
        // A greyed item shows no mnemonic, so its letter cannot clash with an enabled item's.
        ASSERT_NE(FindAction(file, "Greyed"), nullptr);
        EXPECT_FALSE(FindAction(file, "Greyed")->isEnabled());
        EXPECT_TRUE(QKeySequence::mnemonic(FindAction(file, "Greyed")->text()).isEmpty());
        ASSERT_NE(FindAction(file, "&Checked"), nullptr);
        EXPECT_TRUE(FindAction(file, "&Checked")->isChecked());
        EXPECT_FALSE(FindAction(file, "&Open")->isChecked());
        // Open, Greyed, the separator and Checked: the separator counts too.
        EXPECT_EQ(file->actions().size(), 4);
        EXPECT_TRUE(file->actions()[2]->isSeparator());
        FindAction(file, "&Open")->trigger();
    });
    // A step of its own, so that the program's loop has had a turn to dispatch the command
    // triggered above.
    desktop.then([&] {
        EXPECT_EQ(gSeen.commands, std::vector<int>{10});
        CheckMenuItem(GetMenu(MainWindow()), 12, MF_UNCHECKED);
        EnableMenuItem(GetMenu(MainWindow()), 11, MF_ENABLED);
        // The two calls above change the menu model; the Qt menu is read again in the next step,
        // after this redraw request.
        DrawMenuBar(MainWindow());
    });
    desktop.then([&] {
        ASSERT_NE(FindAction(fileMenu(), "&Greyed"), nullptr);
        // Enabled again, the item has its mark back, and with it Alt+G.
        EXPECT_EQ(QKeySequence::mnemonic(FindAction(fileMenu(), "&Greyed")->text()), QKeySequence(Qt::ALT | Qt::Key_G));
        ASSERT_NE(FindAction(fileMenu(), "&Checked"), nullptr);
        EXPECT_FALSE(FindAction(fileMenu(), "&Checked")->isChecked());
        mainWidget()->close();
    });
    EXPECT_EQ(desktop.run(resources, MainWinMain), 0);
}

TEST_F(DesktopMainWindow, OwnScrollBarRequestsReachTheWindowWhichKeepsThePosition) {
    desktop.then([&] {
        QScrollBar* bar = verticalBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->maximum(), 10);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        // The window procedure does not move the bar, so it stays where the model has it.
        EXPECT_EQ(bar->value(), 0);
    });
    // Closing waits for a separate step so that the scroll requests are handled before the window
    // is destroyed.
    desktop.then([&] { mainWidget()->close(); });
    EXPECT_EQ(desktop.run(resources, MainWinMain), 0);
    EXPECT_EQ(gSeen.verticalScrolls, (std::vector<int>{SB_LINEDOWN, SB_PAGEDOWN}));
}

// Wherever the person has moved the main window to.
TEST_F(DesktopMainWindow, ADialogOpensCentredOnItsOwner) {
    HWND dialog;
    // Moves the owner away from where it opened, so a dialog centred on the screen or on the
    // owner's old place would miss.
    desktop.then([&] { mainWidget()->move(mainWidget()->pos() + QPoint(120, 70)); });
    desktop.then([&] {
        dialog = CreateDialog(GetProgramInstance(), "SmallDlg", MainWindow(), SmallDialogProc);
        ShowWindow(dialog, SW_SHOW);
    });
    desktop.then([&] {
        TopLevelWindow* shown = desktop.driver().windowWidget(dialog);
        ASSERT_NE(shown, nullptr);
        QPoint offset = shown->frameGeometry().center() - mainWidget()->frameGeometry().center();
        // The sum of the horizontal and vertical distance may be 4 pixels, which leaves room for
        // rounding: an offset of (2, -2) passes and (3, 2) fails.
        EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
        DestroyWindow(dialog);
        mainWidget()->close();
    });
    EXPECT_EQ(desktop.run(resources, MainWinMain), 0);
}

TEST_F(DesktopMainWindow, KeysAndTheWheelBecomeScrollRequestsOfTheShownBars) {
    desktop.then([&] {
        // The first six keys have a vertical scroll code each. Left, Right and A must add nothing
        // to either list.
        for (int key : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End, Qt::Key_Down, Qt::Key_Up,
                        Qt::Key_Left, Qt::Key_Right, Qt::Key_A}) {
            PressKey(mainWidget(), key);
        }
    });
    desktop.then([&] {
        // Two notches down over the client area, then one up over the vertical bar.
        QWidget* client = mainWidget()->childAt(mainWidget()->width() / 2, mainWidget()->height() / 2);
        ASSERT_NE(client, nullptr);
        // One wheel notch is 120 in Qt and negative means down, so -240 is two notches down and
        // 120 is one up.
        for (auto [target, delta] : {std::pair<QWidget*, int>{client, -240}, {verticalBar(), 120}}) {
            QPointF at = QRectF(target->rect()).center();
            QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(target, &wheel);
        }
    });
    desktop.then([&] { mainWidget()->close(); });
    EXPECT_EQ(desktop.run(resources, MainWinMain), 0);
    std::vector<int> expected{SB_PAGEDOWN, SB_PAGEUP, SB_TOP, SB_BOTTOM, SB_LINEDOWN, SB_LINEUP};
    int lines = QApplication::wheelScrollLines();
    // With 3 lines to a notch, this expects 6 requests down and then 3 up, following the six from
    // the keys.
    expected.insert(expected.end(), 2 * lines, SB_LINEDOWN);
    expected.insert(expected.end(), lines, SB_LINEUP);
    EXPECT_EQ(gSeen.verticalScrolls, expected);
    // The window has no horizontal range, so its hidden bar takes no requests.
    EXPECT_TRUE(gSeen.horizontalScrolls.empty());
}

}  // namespace
