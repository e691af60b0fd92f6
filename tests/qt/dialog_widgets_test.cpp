/*
 * Opens one modal dialog on the Qt driver and checks that its two sides agree: the Qt widgets a
 * user works with and the window model that the program's own calls read. A test first queues its
 * steps and then calls run(), which opens the dialog and performs one step per wait for input.
 * What depends on an earlier event being handled goes into a later step, so that the program has
 * had its turn. The dialog procedure notes the commands it receives in gSeen, which is cleared
 * before each test and read during or after the run. The result of run() tells how the dialog was
 * closed: 7 for OK, 8 for Cancel.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "drivers/qt/dialog_window.h"
#include "platform/windows.h"
#include "qt/desktop_run.h"

namespace {

// The order of the controls matters. The label stands directly before field 101, which the tests
// expect to be its buddy, and Tab is expected to go from 101 to 102. The label's id of -1 means
// that no test looks it up by id.
const char* const kScript = R"(
TESTDLG DIALOG 10, 10, 160, 100
STYLE WS_POPUP | WS_CAPTION | DS_MODALFRAME
CAPTION "Test Dialog"
FONT 8, "Helv"
BEGIN
    LTEXT "&Name:", -1, 5, 5, 40, 10
    EDITTEXT 101, 50, 5, 100, 12
    CHECKBOX "&Check", 102, 5, 20, 60, 12
    LISTBOX 103, 5, 35, 80, 40, LBS_NOTIFY | WS_BORDER | WS_VSCROLL
    DEFPUSHBUTTON "OK", 1, 100, 80, 40, 14
    PUSHBUTTON "Cancel", 2, 50, 80, 40, 14
    EDITTEXT 104, 100, 35, 55, 30, ES_MULTILINE | ES_WANTRETURN
END
)";

// These ids repeat the numbers in the script and must change together with them.
constexpr int kEdit = 101;
constexpr int kCheck = 102;
constexpr int kList = 103;
constexpr int kNotes = 104;

// What the dialog procedure saw.
struct Seen {
    std::vector<std::pair<int, int>> commands;  // control, notification
    std::vector<std::string> editTexts;         // at each EN_CHANGE
    std::vector<int> selections;                // at each LBN_SELCHANGE
    // Unlike the other members this one is set by a test to steer the procedure: while it is
    // false, a click on the check box is noted but changes nothing.
    bool checkOnClick = false;
};
// Global because the dialog procedure is a plain function and is handed no pointer to the test.
Seen gSeen;

BOOL TestDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetDlgItemText(dialog, kEdit, "start");
        // "start" has exactly five characters, so the limit leaves it whole, but nothing more fits
        // until some of it is replaced.
        Edit_LimitText(GetDlgItem(dialog, kEdit), 5);
        for (const char* item : {"APPLES", "BREAD", "CHEESE"}) {
            ListBox_AddString(GetDlgItem(dialog, kList), item);
        }
        return TRUE;
    }
    if (message != WM_COMMAND) {
        return FALSE;
    }
    int id = GET_WM_COMMAND_ID(wParam);
    int code = GET_WM_COMMAND_CMD(wParam);
    // Noted before anything acts on the command, so the click that ends the dialog is in the list
    // too.
    gSeen.commands.emplace_back(id, code);
    if (id == kEdit && code == EN_CHANGE) {
        // Read from the model at the moment of the notification, which shows that the model
        // already holds the new text when the program is told.
        gSeen.editTexts.push_back(GetDlgItemText(dialog, kEdit));
    }
    if (id == kList && code == LBN_SELCHANGE) {
        gSeen.selections.push_back(ListBox_GetCurSel(GetDlgItem(dialog, kList)));
    }
    if (id == kCheck && gSeen.checkOnClick) {
        // The box is a plain CHECKBOX, not an automatic one, so its state changes only when the
        // program sets it.
        CheckDlgButton(dialog, kCheck, IsDlgButtonChecked(dialog, kCheck) ? 0 : 1);
    }
    if (id == IDOK || id == IDCANCEL) {
        // 7 and 8 are not the ids of the buttons, so such a result shows that this call closed the
        // dialog.
        EndDialog(dialog, id == IDOK ? 7 : 8);
    }
    return TRUE;
}

int DialogWinMain(HINSTANCE instance, HINSTANCE, const std::string&, int) {
    // The name is in lower case while the script has TESTDLG: dialogs are found regardless of
    // case. The value given to EndDialog becomes the program's result and so that of run().
    return DialogBox(instance, "testdlg", HWND(), TestDialogProc);
}

class DialogWidgets : public ::testing::Test {
protected:
    // gSeen outlives a test, so commands and the checkOnClick setting of the previous one would
    // otherwise carry over.
    void SetUp() override { gSeen = Seen{}; }

    int run() { return desktop.run(resources, DialogWinMain); }
    // Gives the dialog only while it is open and active, so this and control() belong inside the
    // steps.
    HWND dialog() const { return ActiveInputWindow(); }
    template <class Widget>
    Widget* control(int id) {
        // The cast gives nullptr for a widget of another class as well as for a missing one, so a
        // check against nullptr tests both existence and kind.
        return qobject_cast<Widget*>(desktop.driver().controlWidget(GetDlgItem(dialog(), id)));
    }
    bool saw(int id, int code) const {
        return std::find(gSeen.commands.begin(), gSeen.commands.end(), std::make_pair(id, code)) !=
               gSeen.commands.end();
    }

    ResourceSet resources = ParsedResources(kScript);
    DesktopRun desktop;
};

TEST_F(DialogWidgets, ResourceDialogOpensAsWidgetsAndAClickReachesItsProcedure) {
    desktop.then([&] {
        TopLevelWindow* window = desktop.driver().windowWidget(dialog());
        // A failed assert leaves only this step, not the test. The run goes on with any remaining
        // steps and then closes the window.
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), "Test Dialog");
        // Dialog units follow the dialog font: 160 units wide are 40 average characters.
        EXPECT_GT(window->width(), 160);

        ASSERT_NE(control<QLineEdit>(kEdit), nullptr);
        EXPECT_EQ(control<QLineEdit>(kEdit)->text(), "start");
        ASSERT_NE(control<QListWidget>(kList), nullptr);
        EXPECT_EQ(control<QListWidget>(kList)->count(), 3);
        EXPECT_EQ(control<QListWidget>(kList)->item(0)->text(), "APPLES");
        ASSERT_NE(control<QPushButton>(IDOK), nullptr);
        EXPECT_TRUE(control<QPushButton>(IDOK)->isDefault());
        EXPECT_FALSE(control<QPushButton>(IDCANCEL)->isDefault());
        auto labels = window->findChildren<QLabel*>();
        // The script has a single static control, so exactly one label may exist.
        ASSERT_EQ(labels.size(), 1);
        // The mnemonic is shown underlined, not as a literal '&': the label has a buddy.
        EXPECT_EQ(labels[0]->buddy(), control<QLineEdit>(kEdit));
        // Clicking OK ends the dialog, so it comes after all checks of the widgets.
        ClickWidget(control<QPushButton>(IDOK));
    });
    EXPECT_EQ(run(), 7);
    EXPECT_TRUE(saw(IDOK, BN_CLICKED));
}

TEST_F(DialogWidgets, TypedTextReachesTheModelWithEnChangeCutToTheLimit) {
    desktop.then([&] {
        QLineEdit* edit = control<QLineEdit>(kEdit);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->maxLength(), 5);
        edit->setFocus();
        // The old text fills the limit of 5, so it has to be selected for the typing to replace
        // it. "Abcde" then fits, and "f" and "g" are dropped.
        edit->selectAll();
        TypeText(edit, "Abcdefg");
    });
    // The model is read in a new step because typed text reaches it only after the step that typed
    // it.
    desktop.then([&] {
        EXPECT_EQ(GetDlgItemText(dialog(), kEdit), "Abcde");
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog(), kEdit));
        // Enter ends the dialog through its default push button.
        PressKey(control<QLineEdit>(kEdit), Qt::Key_Return);
    });
    EXPECT_EQ(run(), 7);
    ASSERT_FALSE(gSeen.editTexts.empty());
    // Only the last text is compared, since earlier notifications may have seen part of the word.
    EXPECT_EQ(gSeen.editTexts.back(), "Abcde");
    EXPECT_TRUE(saw(kEdit, EN_CHANGE));
    EXPECT_TRUE(saw(IDOK, BN_CLICKED));
}

TEST_F(DialogWidgets, AnAltLetterThatIsNoMnemonicTypesNothingIntoAField) {
    desktop.then([&] {
        QLineEdit* edit = control<QLineEdit>(kEdit);
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        for (Qt::KeyboardModifiers modifiers :
             {Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::ShiftModifier}) {
            // The event carries the text "z", as a real key press can, so the field would have
            // something to insert. The mnemonics in the script are N and C, so Z belongs to no
            // control.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, modifiers, QStringLiteral("z"));
            QCoreApplication::sendEvent(edit, &press);
        }
        EXPECT_EQ(edit->text(), "start");
        // This also shows that the selection survived the Alt keys: without it the full field
        // would take no letter and stay "start".
        TypeText(edit, "ab");
    });
    desktop.then([&] {
        EXPECT_EQ(GetDlgItemText(dialog(), kEdit), "ab");
        ClickWidget(control<QPushButton>(IDCANCEL));
    });
    EXPECT_EQ(run(), 8);
}

// Tabbing into a field selects its text, so typing replaces it, as in Windows dialogs: the model
// changes that follow the move (focus notifications, a state shown again) must keep the selection.
TEST_F(DialogWidgets, AFieldKeepsTheSelectionATabMadeWhenTheModelChanges) {
    desktop.then([&] {
        QLineEdit* edit = control<QLineEdit>(kEdit);
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        ASSERT_EQ(edit->selectedText(), "start");
        // Disabling and enabling changes the model twice and ends in the state it began with; the
        // focus call follows, and the selection is checked after all three.
        EnableWindow(GetDlgItem(dialog(), kEdit), FALSE);
        EnableWindow(GetDlgItem(dialog(), kEdit), TRUE);
        SetFocus(GetDlgItem(dialog(), kEdit));
        EXPECT_EQ(edit->selectedText(), "start");
        ClickWidget(control<QPushButton>(IDCANCEL));
    });
    EXPECT_EQ(run(), 8);
}

TEST_F(DialogWidgets, CheckBoxShowsOnlyWhatTheProgramDecides) {
    desktop.then([&] {
        ClickWidget(control<QCheckBox>(kCheck));
        // Qt toggled it on the click; the program has not said so.
        EXPECT_FALSE(control<QCheckBox>(kCheck)->isChecked());
    });
    desktop.then([&] {
        EXPECT_TRUE(saw(kCheck, BN_CLICKED));
        // By now the procedure has received the click and left the box alone, so the widget must
        // still be unchecked.
        EXPECT_FALSE(control<QCheckBox>(kCheck)->isChecked());
        // Set before the click, so that the procedure answers the coming BN_CLICKED by turning the
        // state from 0 to 1.
        gSeen.checkOnClick = true;
        ClickWidget(control<QCheckBox>(kCheck));
    });
    desktop.then([&] {
        EXPECT_EQ(IsDlgButtonChecked(dialog(), kCheck), 1u);
        EXPECT_TRUE(control<QCheckBox>(kCheck)->isChecked());
        // Escape reaches the procedure as IDCANCEL, which is why the run ends with 8.
        PressKey(control<QCheckBox>(kCheck), Qt::Key_Escape);
    });
    EXPECT_EQ(run(), 8);
}

TEST_F(DialogWidgets, AFocusedPushButtonIsTheDefaultAndEnterGivesIt) {
    // Activation has a step of its own because Qt gives a widget the keyboard focus only in an
    // active window.
    desktop.then([&] { desktop.driver().windowWidget(dialog())->activateWindow(); });
    desktop.then([&] { control<QPushButton>(IDCANCEL)->setFocus(Qt::TabFocusReason); });
    desktop.then([&] {
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog(), IDCANCEL));
        EXPECT_TRUE(control<QPushButton>(IDCANCEL)->isDefault());
        EXPECT_FALSE(control<QPushButton>(IDOK)->isDefault());
        control<QLineEdit>(kEdit)->setFocus(Qt::TabFocusReason);
    });
    desktop.then([&] {
        // Away from the push buttons the dialog's own default is back.
        EXPECT_TRUE(control<QPushButton>(IDOK)->isDefault());
        EXPECT_FALSE(control<QPushButton>(IDCANCEL)->isDefault());
        control<QPushButton>(IDCANCEL)->setFocus(Qt::TabFocusReason);
    });
    // OK is the default button in the script, so a result of 8 shows that Enter followed the focus
    // instead.
    desktop.then([&] { PressKey(control<QPushButton>(IDCANCEL), Qt::Key_Return); });
    EXPECT_EQ(run(), 8);
    EXPECT_TRUE(saw(IDCANCEL, BN_CLICKED));
    EXPECT_FALSE(saw(IDOK, BN_CLICKED));
}

// Tab follows the platform's order of tab stops; Enter in a field that takes it starts a new line
// at the caret instead of pressing the default button.
TEST_F(DialogWidgets, TabFollowsTheDialogsStopsAndEnterBreaksALineWhereAFieldTakesIt) {
    desktop.then([&] { desktop.driver().windowWidget(dialog())->activateWindow(); });
    // The key goes to field 101, and the next step looks for the focus on the check box, the next
    // tab stop in the script.
    desktop.then([&] { PressKey(control<QLineEdit>(kEdit), Qt::Key_Tab); });
    desktop.then([&] {
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog(), kCheck));
        EXPECT_TRUE(control<QCheckBox>(kCheck)->hasFocus());
        control<QPlainTextEdit>(kNotes)->setFocus(Qt::MouseFocusReason);
    });
    // Both letters before the model has either: its catching up keeps the caret at the end.
    desktop.then([&] { TypeText(control<QPlainTextEdit>(kNotes), "ab"); });
    desktop.then([&] {
        QPlainTextEdit* notes = control<QPlainTextEdit>(kNotes);
        EXPECT_EQ(notes->textCursor().position(), 2);
        QTextCursor caret = notes->textCursor();
        // The caret goes between the two letters, so a break added at the end of the text would be
        // noticed.
        caret.setPosition(1);
        notes->setTextCursor(caret);
        PressKey(notes, Qt::Key_Return, "\r");
    });
    desktop.then([&] {
        // The model separates lines with CR LF, while the Qt widget counts a break as one
        // character. OK must not have been pressed, since this field has ES_WANTRETURN.
        EXPECT_EQ(GetDlgItemText(dialog(), kNotes), "a\r\nb");
        EXPECT_FALSE(saw(IDOK, BN_CLICKED));
        PressKey(control<QPlainTextEdit>(kNotes), Qt::Key_Escape);
    });
    EXPECT_EQ(run(), 8);
}

// Enter with no entry selected must not act on an entry that only looks chosen.
TEST_F(DialogWidgets, AListGainingTheFocusShowsNoCaretOnAnEntryNobodySelected) {
    desktop.then([&] { desktop.driver().windowWidget(dialog())->activateWindow(); });
    desktop.then([&] { control<QListWidget>(kList)->setFocus(Qt::TabFocusReason); });
    desktop.then([&] {
        QListWidget* list = control<QListWidget>(kList);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog(), kList));
        EXPECT_EQ(ListBox_GetCurSel(GetDlgItem(dialog(), kList)), LB_ERR);
        // Left to itself, a Qt item view that gets the focus by Tab makes its first entry current,
        // which would look like a choice the model does not have.
        EXPECT_EQ(list->currentItem(), nullptr);
        EXPECT_TRUE(list->selectedItems().isEmpty());
        PressKey(list, Qt::Key_Down);
    });
    desktop.then([&] {
        // The first arrow selects the first entry, caret and selection together.
        QListWidget* list = control<QListWidget>(kList);
        EXPECT_EQ(ListBox_GetCurSel(GetDlgItem(dialog(), kList)), 0);
        EXPECT_EQ(list->currentRow(), 0);
        ASSERT_EQ(list->selectedItems().size(), 1);
        EXPECT_EQ(list->selectedItems().front(), list->item(0));
        // -1 removes the selection in the model. The widget must lose its caret at once, since it
        // is checked within the same step.
        ListBox_SetCurSel(GetDlgItem(dialog(), kList), -1);
        EXPECT_EQ(list->currentItem(), nullptr);
        ClickWidget(control<QPushButton>(IDCANCEL));
    });
    EXPECT_EQ(run(), 8);
}

TEST_F(DialogWidgets, ListSelectionAndDoubleClickReachTheProcedure) {
    desktop.then([&] {
        QListWidget* list = control<QListWidget>(kList);
        ASSERT_NE(list, nullptr);
        list->setFocus();
        // NoUpdate places the caret on the first entry without selecting it, so the Down key moves
        // to entry 1 and selects that.
        list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        PressKey(list, Qt::Key_Down);
    });
    desktop.then([&] {
        EXPECT_EQ(ListBox_GetCurSel(GetDlgItem(dialog(), kList)), 1);
        QListWidget* list = control<QListWidget>(kList);
        QRect item = list->visualItemRect(list->item(2));
        QPoint at = item.center();
        // This is the order in which Qt delivers a double click: the second press arrives as a
        // double-click event. The events go to the viewport, which receives the mouse in item
        // views and whose coordinates visualItemRect uses.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(list->viewport(), &event);
        }
    });
    desktop.then([&] {
        EXPECT_EQ(control<QListWidget>(kList)->currentRow(), 2);
        // Cancel waits for this later step, so that the procedure gets the double click while the
        // dialog is still open.
        ClickWidget(control<QPushButton>(IDCANCEL));
    });
    EXPECT_EQ(run(), 8);
    // The key moved the selection to 1, the press of the double click to 2 (the platform's double
    // click may announce that selection once more).
    ASSERT_GE(gSeen.selections.size(), 2u);
    EXPECT_EQ(gSeen.selections[0], 1);
    EXPECT_EQ(gSeen.selections[1], 2);
    EXPECT_EQ(gSeen.selections.back(), 2);
    EXPECT_TRUE(saw(kList, LBN_DBLCLK));
}

}  // namespace
