// Many model changes in a row are shown without rebuilding: a list box keeps the rows an edit
// left alone, and a menu whose items change one by one is built once for the command.
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "qt/desktop_run.h"

namespace {

// The four commands 10 to 13 sit in both BATCHMENU and SAMESHAPE under the same ids, while items
// 21 to 30 are what they change. SAMESHAPE repeats BATCHMENU popup by popup and id by id, with
// only texts, greying and check marks differing. SMALLMENU has one popup instead of two, so it
// cannot be laid over the others. The code asks for these resources in another letter case, such
// as "listdlg" for LISTDLG.
const char* const kScript = R"(
LISTDLG DIALOG 10, 10, 160, 100
STYLE WS_POPUP | WS_CAPTION | DS_MODALFRAME
CAPTION "List"
BEGIN
    LISTBOX 103, 5, 5, 80, 80, WS_BORDER | WS_VSCROLL
    PUSHBUTTON "Cancel", 2, 100, 80, 40, 14
END

BATCHMENU MENU
BEGIN
    POPUP "&File"
    BEGIN
        MENUITEM "&Enable all", 10
        MENUITEM "&Hide and show", 11
        MENUITEM "&Same shape", 12
        MENUITEM "&Other shape", 13
        MENUITEM "One", 21, GRAYED
        MENUITEM "Two", 22, GRAYED
        MENUITEM "Three", 23, GRAYED
        MENUITEM "Four", 24, GRAYED
        MENUITEM "Five", 25, GRAYED
        MENUITEM "Six", 26, GRAYED
        MENUITEM "Seven", 27, GRAYED
        MENUITEM "Eight", 28, GRAYED
    END
    POPUP "&Edit"
    BEGIN
        MENUITEM "Nine", 29, GRAYED
        MENUITEM "Ten", 30, GRAYED
    END
END

SAMESHAPE MENU
BEGIN
    POPUP "&Datei"
    BEGIN
        MENUITEM "&Alle an", 10
        MENUITEM "&Weg und da", 11
        MENUITEM "&Gleich", 12
        MENUITEM "&Anders", 13
        MENUITEM "Eins", 21, CHECKED
        MENUITEM "Zwei", 22
        MENUITEM "Drei", 23
        MENUITEM "Vier", 24
        MENUITEM "Fuenf", 25
        MENUITEM "Sechs", 26
        MENUITEM "Sieben", 27
        MENUITEM "Acht", 28, GRAYED
    END
    POPUP "&Bearbeiten"
    BEGIN
        MENUITEM "Neun", 29
        MENUITEM "Zehn", 30
    END
END

SMALLMENU MENU
BEGIN
    POPUP "&Only"
    BEGIN
        MENUITEM "Alone", 40
    END
END
)";

constexpr int kList = 103;
constexpr int kEnableAll = 10;
constexpr int kHideAndShow = 11;
constexpr int kSameShape = 12;
constexpr int kOtherShape = 13;
// Set by MenuWinMain before its window exists, because MenuWindowProc needs it to load the
// replacement menus.
HINSTANCE gInstance;

BOOL ListDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && GET_WM_COMMAND_ID(wParam) == IDCANCEL) {
        // Ends the modal loop inside DialogBox, which is how the test's final click on Cancel lets
        // ListWinMain return.
        EndDialog(dialog, IDCANCEL);
    }
    return message == WM_INITDIALOG || message == WM_COMMAND;
}

int ListWinMain(HINSTANCE instance, HINSTANCE, const std::string&, int) {
    return DialogBox(instance, "listdlg", HWND(), ListDialogProc);
}

// Each menu command makes one whole batch of changes before it returns, so the tests can look at
// the menu bar in the step after the trigger.
LRESULT MenuWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && GET_WM_COMMAND_ID(wParam) == kEnableAll) {
        // As the planner does when a user is opened: item by item, each change drawn.
        for (UINT id = 21; id <= 30; ++id) {
            // The id is looked up through the whole menu, popups included: 21 to 28 are under
            // File, 29 and 30 under Edit. That makes ten changes and ten redraw requests within a
            // single command.
            EnableMenuItem(GetMenu(window), id, MF_ENABLED);
            DrawMenuBar(window);
        }
        return 0;
    }
    if (message == WM_COMMAND && GET_WM_COMMAND_ID(wParam) == kHideAndShow) {
        // As a full-window view does around its display.
        HMENU menu = GetMenu(window);
        // The handle was read first because GetMenu has nothing to return once the menu is off.
        // The same menu goes back on, so the window ends as it began.
        SetMenu(window, HMENU());
        SetMenu(window, menu);
        return 0;
    }
    if (message == WM_COMMAND && GET_WM_COMMAND_ID(wParam) == kSameShape) {
        // A newly loaded menu with a handle of its own, so only its matching shape can allow the
        // bar to keep its actions.
        SetMenu(window, LoadMenu(gInstance, "SameShape"));
        return 0;
    }
    if (message == WM_COMMAND && GET_WM_COMMAND_ID(wParam) == kOtherShape) {
        SetMenu(window, LoadMenu(gInstance, "SmallMenu"));
        return 0;
    }
    if (message == WM_DESTROY) {
        // Zero becomes the wParam of WM_QUIT, then the result of MenuWinMain, which both menu
        // tests expect from the run.
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

int MenuWinMain(HINSTANCE instance, HINSTANCE, const std::string&, int showCommand) {
    gInstance = instance;
    WNDCLASS wc;
    wc.lpfnWndProc = MenuWindowProc;
    wc.hInstance = instance;
    // The window gets its first menu from the class, since CreateWindow below is passed an empty
    // menu handle.
    wc.lpszMenuName = "BatchMenu";
    wc.lpszClassName = "BatchTest";
    RegisterClass(wc);
    HWND window = CreateWindow("BatchTest", "Batches", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, HWND(),
                               HMENU(), instance);
    ShowWindow(window, showCommand);
    MSG msg;
    while (GetMessage(&msg, HWND(), 0, 0)) {
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}

std::vector<std::string> Texts(const QListWidget& list) {
    std::vector<std::string> texts;
    for (int row = 0; row < list.count(); ++row) {
        texts.push_back(list.item(row)->text().toStdString());
    }
    return texts;
}

// One row of the edit table: the name only labels failures, apply works on the dialog's list box,
// and expected is the complete list afterwards, top to bottom.
struct ListEdit {
    const char* name;
    std::function<void(HWND list)> apply;
    std::vector<std::string> expected;
};

// Each edit starts from A B C D E.
const std::vector<ListEdit> kListEdits = {
    {"append", [](HWND list) { ListBox_AddString(list, "F"); }, {"A", "B", "C", "D", "E", "F"}},
    {"insert in the middle", [](HWND list) { ListBox_InsertString(list, 2, "X"); }, {"A", "B", "X", "C", "D", "E"}},
    {"insert a twin", [](HWND list) { ListBox_InsertString(list, 1, "B"); }, {"A", "B", "B", "C", "D", "E"}},
    {"delete the first", [](HWND list) { ListBox_DeleteString(list, 0); }, {"B", "C", "D", "E"}},
    {"delete in the middle", [](HWND list) { ListBox_DeleteString(list, 2); }, {"A", "B", "D", "E"}},
    {"delete the last", [](HWND list) { ListBox_DeleteString(list, 4); }, {"A", "B", "C", "D"}},
    {"delete two, add one",
     [](HWND list) {
         // Index 1 is deleted twice because the rows move up: A B C D E becomes A C D E, then A D
         // E. Inserting Y at 1 gives A Y D E.
         ListBox_DeleteString(list, 1);
         ListBox_DeleteString(list, 1);
         ListBox_InsertString(list, 1, "Y");
     },
     {"A", "Y", "D", "E"}},
    {"refill",
     [](HWND list) {
         // None of the old texts come back, so this edit checks only the contents and no row is
         // compared with an earlier item.
         ListBox_ResetContent(list);
         ListBox_AddString(list, "P");
         ListBox_AddString(list, "Q");
     },
     {"P", "Q"}},
};

// Queues three steps for each edit: fill the list, record the row items and apply the edit, then
// compare. Nothing happens until run() starts the program at the end. The steps may hold a
// reference to the edit because it refers to an element of kListEdits, which outlives the loop.
TEST(ListBoxWidget, FollowsEachEditAndKeepsTheRowsItLeftAlone) {
    DesktopRun desktop;
    // Looked up anew at each call, since the dialog does not exist yet while the steps are being
    // queued.
    auto list = [&] { return GetDlgItem(ActiveInputWindow(), kList); };
    auto widget = [&] { return qobject_cast<QListWidget*>(desktop.driver().controlWidget(list())); };
    std::map<std::string, QListWidgetItem*> before;
    for (const ListEdit& edit : kListEdits) {
        desktop.then([&] {
            ListBox_ResetContent(list());
            for (const char* text : {"A", "B", "C", "D", "E"}) {
                ListBox_AddString(list(), text);
            }
        });
        desktop.then([&] {
            ASSERT_NE(widget(), nullptr);
            ASSERT_EQ(Texts(*widget()), (std::vector<std::string>{"A", "B", "C", "D", "E"})) << edit.name;
            // The refill may have replaced the items of the previous edit, so their pointers must
            // not be carried over.
            before.clear();
            for (int row = 0; row < widget()->count(); ++row) {
                before[widget()->item(row)->text().toStdString()] = widget()->item(row);
            }
            edit.apply(list());
        });
        desktop.then([&] {
            EXPECT_EQ(Texts(*widget()), edit.expected) << edit.name;
            // Counts how often each text is expected. After "insert a twin" there are two rows
            // named B, and the text alone cannot tell which of them is the old one.
            std::map<std::string, int> times;
            for (const std::string& text : edit.expected) {
                ++times[text];
            }
            for (int row = 0; row < widget()->count(); ++row) {
                const std::string text = widget()->item(row)->text().toStdString();
                // Compares only texts that are unique now and were there before. With X inserted
                // at 2, the rows A to E must still be the same item objects, while X has no
                // earlier item and is passed over.
                if (times[text] == 1 && before.contains(text)) {
                    EXPECT_EQ(widget()->item(row), before[text]) << edit.name << ": row " << text << " was made again";
                }
            }
        });
    }
    // Queued after the steps of the last edit. Without it the modal dialog would stay open and
    // run() would not return.
    desktop.then([&] { ClickWidget(desktop.driver().controlWidget(GetDlgItem(ActiveInputWindow(), IDCANCEL))); });
    desktop.run(ParsedResources(kScript), ListWinMain);
}

// Counts the menus a menu bar is given: each build adds every top-level menu again.
class MenuBuilds : public QObject {
public:
    explicit MenuBuilds(QMenuBar* bar) : bar_(bar) { bar->installEventFilter(this); }
    ~MenuBuilds() override {
        // The QPointer turns null if the bar is destroyed first, so the filter is removed only
        // from a bar that still exists.
        if (bar_) bar_->removeEventFilter(this);
    }
    // Reading also resets the count, so each call tells only what was added since the last one.
    int take() { return std::exchange(menus_, 0); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Items added to a popup send this event to the QMenu, not to the bar, so only top-level
        // entries are counted.
        if (watched == bar_ && event->type() == QEvent::ActionAdded) {
            ++menus_;
        }
        // The event is only watched. Returning true would keep it from the bar, which could then
        // not lay out its new action.
        return false;
    }

private:
    QPointer<QMenuBar> bar_;
    int menus_ = 0;
};

// Searches one level down, among the items of each top-level menu, and returns the first match or
// nullptr. The text must match exactly, mnemonic mark included, as in "&Enable all".
QAction* FindAction(QMenuBar* bar, const QString& text) {
    for (QAction* top : bar->actions()) {
        if (!top->menu()) continue;
        for (QAction* action : top->menu()->actions()) {
            if (action->text() == text) return action;
        }
    }
    return nullptr;
}

TEST(MenuBarWidget, IsBuiltOncePerCommandHoweverManyItemsChange) {
    DesktopRun desktop;
    QMenuBar* bar = nullptr;
    std::unique_ptr<MenuBuilds> builds;
    desktop.then([&] {
        bar = desktop.driver().windowWidget(MainWindow())->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        builds = std::make_unique<MenuBuilds>(bar);
        ASSERT_NE(FindAction(bar, "One"), nullptr);
        EXPECT_FALSE(FindAction(bar, "One")->isEnabled());
        FindAction(bar, "&Enable all")->trigger();
    });
    desktop.then([&] {
        EXPECT_EQ(builds->take(), 0) << "only the greying changed: shown in place";
        // Samples from both popups, since the command's loop crosses from File into Edit at id 29.
        for (const char* text : {"One", "Five", "Eight", "Nine", "Ten"}) {
            ASSERT_NE(FindAction(bar, text), nullptr) << text;
            EXPECT_TRUE(FindAction(bar, text)->isEnabled()) << text;
        }
        FindAction(bar, "&Hide and show")->trigger();
    });
    desktop.then([&] {
        // BATCHMENU has two popups, so one build counts 2 and no build counts 0. Building for both
        // SetMenu calls with the full menu would count 4.
        EXPECT_LE(builds->take(), 2);
        EXPECT_TRUE(bar->isVisible());
        ASSERT_NE(FindAction(bar, "Ten"), nullptr);
        // Takes the filter off while the bar is still there, before closing the window tears it
        // down.
        builds.reset();
        desktop.driver().windowWidget(MainWindow())->close();
    });
    EXPECT_EQ(desktop.run(ParsedResources(kScript), MenuWinMain), 0);
}

TEST(MenuBarWidget, AMenuOfTheSameShapeIsShownInPlaceAndOneOfAnotherIsBuilt) {
    DesktopRun desktop;
    QMenuBar* bar = nullptr;
    // Kept across the steps: comparing this pointer later shows whether the action was reused or
    // replaced.
    QAction* one = nullptr;
    std::unique_ptr<MenuBuilds> builds;
    desktop.then([&] {
        bar = desktop.driver().windowWidget(MainWindow())->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        builds = std::make_unique<MenuBuilds>(bar);
        one = FindAction(bar, "One");
        ASSERT_NE(one, nullptr);
        FindAction(bar, "&Same shape")->trigger();
    });
    desktop.then([&] {
        EXPECT_EQ(builds->take(), 0);
        EXPECT_EQ(bar->actions().front()->text(), "&Datei");
        EXPECT_EQ(FindAction(bar, "One"), nullptr);
        // The same QAction object now carries the new text, which proves that the item was changed
        // in place.
        EXPECT_EQ(FindAction(bar, "Eins"), one);
        EXPECT_TRUE(one->isEnabled());
        EXPECT_TRUE(one->isChecked());
        EXPECT_FALSE(FindAction(bar, "Acht")->isEnabled());
        one->trigger();
        // Triggering a checkable action makes Qt flip its mark. The window procedure does nothing
        // for id 21, so the mark from the menu must be back.
        EXPECT_TRUE(one->isChecked()) << "the program sets the check marks, not the click";
        FindAction(bar, "&Anders")->trigger();
    });
    desktop.then([&] {
        // SMALLMENU has a single popup, so one build counts 1 and a second build would make it 2.
        EXPECT_EQ(builds->take(), 1) << "one popup, built afresh";
        EXPECT_EQ(FindAction(bar, "Eins"), nullptr);
        EXPECT_NE(FindAction(bar, "Alone"), nullptr);
        builds.reset();
        desktop.driver().windowWidget(MainWindow())->close();
    });
    EXPECT_EQ(desktop.run(ParsedResources(kScript), MenuWinMain), 0);
}

}  // namespace
