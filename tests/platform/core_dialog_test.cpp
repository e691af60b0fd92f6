/*
 * Runs modal and modeless dialogs against scripted input and checks focus, commands, results and
 * the enabling of owners. DialogBox does not return until its dialog ends, so each modal test
 * first queues its steps with Then, and they run inside the dialog's own loop. The dialog
 * procedures end their dialogs with distinct numbers, and FormProc also logs the commands it gets,
 * as control number and notification code. The fixture supplies the templates and the main window
 * that owns the dialogs. A modal test needs a step that ends its dialog, or DialogBox would keep
 * waiting.
 */
#include "platform/core_fixture.h"

namespace {
using Texts = std::vector<std::string>;

// Logs commands; 103 ends the dialog with 5, 104 posts a quit request, a change in 105 destroys
// the dialog.
BOOL FormProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Logging comes before the switch so that a command which ends or destroys the dialog is
    // recorded too.
    if (message == WM_COMMAND) LogMessage(message, wParam, lParam);
    if (message == WM_INITDIALOG) return TRUE;
    if (message != WM_COMMAND) return FALSE;
    switch (LOWORD(wParam)) {
    case 103: EndDialog(dialog, 5); return TRUE;
    case 104: PostQuitMessage(3); return TRUE;
    case 105:
        // Control 105 also reports gaining and losing the focus through WM_COMMAND; without this
        // test, merely entering the field would destroy the dialog.
        if (HIWORD(wParam) == EN_CHANGE) DestroyWindow(dialog);
        return TRUE;
    default: return FALSE;
    }
}

// Answering FALSE to WM_INITDIALOG tells the dialog code to leave the focus where the procedure
// put it. Everything else goes to FormProc, so logging and the End button work as usual.
BOOL SetsOwnFocusProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_INITDIALOG) return FormProc(dialog, message, wParam, lParam);
    SetFocus(GetDlgItem(dialog, 103));
    return FALSE;
}

BOOL InnerProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        EndDialog(dialog, 21);
        return TRUE;
    }
    return FALSE;
}

BOOL OuterProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message != WM_COMMAND) return FALSE;
    if (LOWORD(wParam) == 50) {
        // The nested call blocks inside this command, so the two entries below are logged only
        // after the inner dialog has ended. The second shows whether its owner is enabled again by
        // the time DialogBox returns.
        int result = DialogBox(GetProgramInstance(), "Inner", dialog, InnerProc);
        Log().push_back("inner answered " + std::to_string(result));
        Log().push_back(IsWindowEnabled(dialog) ? "outer enabled" : "outer disabled");
        return TRUE;
    }
    if (LOWORD(wParam) == IDCANCEL) EndDialog(dialog, 33);
    return TRUE;
}

class CoreDialogTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // FORM has no default button, so Enter in one of its fields arrives as command 1, IDOK.
        resources.dialogs.push_back(
            Dialog("FORM", {Item(ControlKind::Edit, 101, 0), Item(ControlKind::Edit, 102, 0),
                            Item(ControlKind::Button, 103, BS_PUSHBUTTON, "End"),
                            Item(ControlKind::Button, 104, BS_PUSHBUTTON, "Quit"), Item(ControlKind::Edit, 105, 0)}));
        resources.dialogs.push_back(Dialog("OUTER", {Item(ControlKind::Button, 50, BS_PUSHBUTTON, "More")}));
        resources.dialogs.push_back(Dialog("INNER", {Item(ControlKind::Edit, 60, 0)}));
        CreateMain();
        UpdateWindow(main);
        // Drops what creating and painting the main window logged, so the tests can compare the
        // log from its start.
        Log().clear();
    }
};

TEST_F(CoreDialogTest, FocusNotificationsComeBeforeTheCommand) {
    // Typing moves the focus first: 101, focused since the start, loses it and 102 gains it before
    // the text changes. The three characters give a single change notification.
    Then([] { POSTED(PostTyping(Control(102), "abc")); });
    Then([] { POSTED(PostClick(Control(103))); });
    // The lower-case name must find the template called FORM.
    EXPECT_EQ(5, DialogBox(GetProgramInstance(), "form", main, FormProc));
    // EN_SETFOCUS 256, EN_KILLFOCUS 512, EN_CHANGE 768, BN_CLICKED 0.
    EXPECT_EQ(Commands(), (Texts{"command 101 256", "command 101 512", "command 102 256", "command 102 768",
                                 "command 102 512", "command 103 0"}));
}

TEST_F(CoreDialogTest, NestedModalDialogsDisableTheirOwnersUntilTheyEnd) {
    Then([] { POSTED(PostClick(Control(50))); });
    Then([this] {
        EXPECT_EQ("INNER", GetDialogResourceName(ActiveInputWindow()));
        EXPECT_FALSE(IsWindowEnabled(main));
        // The active window is now the inner dialog, whose parent is the outer one; both levels
        // above it must be disabled.
        EXPECT_FALSE(IsWindowEnabled(GetParent(ActiveInputWindow())));
        // The posting helpers answer with an empty string on success and a non-empty one when the
        // input cannot be delivered.
        EXPECT_NE("", PostClick(GetDlgItem(GetParent(ActiveInputWindow()), 50)));  // the outer one is disabled
        POSTED(PostKey(ActiveInputWindow(), VK_RETURN));
    });
    Then([this] {
        EXPECT_EQ("OUTER", GetDialogResourceName(ActiveInputWindow()));
        EXPECT_FALSE(IsWindowEnabled(main));
        POSTED(PostKey(ActiveInputWindow(), VK_ESCAPE));
    });
    EXPECT_EQ(33, DialogBox(GetProgramInstance(), "OUTER", main, OuterProc));
    EXPECT_EQ(Log(), (Texts{"inner answered 21", "outer enabled"}));
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_EQ(main, ActiveInputWindow());
}

// FormProc does not handle commands 1 and 2, so Enter, Escape and closing the window each leave
// FORM open. Closing arrives as the same command 2 as Escape, which is why it appears twice in the
// log.
TEST_F(CoreDialogTest, CommandsOneAndTwoDoNotEndADialogByThemselves) {
    Then([] { POSTED(PostKey(ActiveInputWindow(), VK_RETURN)); });
    Then([] { POSTED(PostKey(ActiveInputWindow(), VK_ESCAPE)); });
    Then([] {
        EXPECT_EQ("FORM", GetDialogResourceName(ActiveInputWindow()));
        POSTED(PostClose(ActiveInputWindow()));
    });
    Then([] { POSTED(PostClick(Control(103))); });
    EXPECT_EQ(5, DialogBox(GetProgramInstance(), "FORM", main, FormProc));
    EXPECT_EQ(Commands(), (Texts{"command 101 256", "command 1 0", "command 2 0", "command 2 0", "command 101 512",
                                 "command 103 0"}));
}

struct EnterCase {
    const char* name;
    // For example, 108 puts the focus on Other before Enter is pressed.
    int focused;  // 0: the dialog's first tab stop keeps the focus
    const char* command;
};

class EnterKeyTest : public CoreDialogTest, public testing::WithParamInterface<EnterCase> {};

// The first click command after Enter; 103 (End) then ends the dialog.
TEST_P(EnterKeyTest, EnterGivesTheFocusedPushButtonElseTheDefaultOne) {
    resources.dialogs.push_back(Dialog(
        "DEFAULT",
        {Item(ControlKind::Edit, 101, 0), Item(ControlKind::Button, 103, BS_PUSHBUTTON, "End"),
         Item(ControlKind::Button, 106, BS_CHECKBOX, "Box"), Item(ControlKind::Button, 107, BS_DEFPUSHBUTTON, "Go"),
         Item(ControlKind::Button, 108, BS_PUSHBUTTON, "Other")}));
    int focused = GetParam().focused;
    if (focused) Then([focused] { POSTED(PostFocus(Control(focused))); });
    Then([] { POSTED(PostKey(ActiveInputWindow(), VK_RETURN)); });
    Then([] {
        // When End has the focus, Enter has already closed the dialog and there is no 103 left to
        // click. In the other cases FormProc leaves the dialog open and this click ends it.
        if (GetDialogResourceName(ActiveInputWindow()) == "DEFAULT") {
            POSTED(PostClick(Control(103)));
        }
    });
    DialogBox(GetProgramInstance(), "DEFAULT", main, FormProc);
    Texts clicks;
    // Code 0 is a button click, while focus changes end in 256 or 512. The closing click on 103
    // may be in the list too, so only the first entry is compared.
    for (const std::string& command : Commands())
        if (command.ends_with(" 0")) clicks.push_back(command);
    ASSERT_FALSE(clicks.empty());
    EXPECT_EQ(clicks.front(), GetParam().command);
}

INSTANTIATE_TEST_SUITE_P(Focus, EnterKeyTest,
                         testing::Values(EnterCase{"AnEdit", 0, "command 107 0"},
                                         EnterCase{"APushButton", 108, "command 108 0"},
                                         EnterCase{"TheEndButton", 103, "command 103 0"},
                                         EnterCase{"ACheckBox", 106, "command 107 0"},
                                         EnterCase{"TheDefaultButton", 107, "command 107 0"}),
                         [](const testing::TestParamInfo<EnterCase>& test) { return test.param.name; });

TEST_F(CoreDialogTest, QuitInsideAModalLoopEndsTheDialogAndIsPostedAgain) {
    Then([] { POSTED(PostClick(Control(104))); });
    EXPECT_EQ(0, DialogBox(GetProgramInstance(), "FORM", main, FormProc));
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_EQ(main, ActiveInputWindow());
    MSG msg;
    // GetMessage answers FALSE for a quit message. The modal loop took the first one, so it must
    // post it again with its exit code 3 for the program's main loop to end as well.
    EXPECT_FALSE(GetMessage(&msg, HWND(), 0, 0));
    EXPECT_EQ(3u, msg.wParam);
}

TEST_F(CoreDialogTest, FocusStartsAtTheFirstEnabledTabStop) {
    // Entry 0 is FORM and its item 0 is field 101. Reordering the templates or their items in
    // SetUp would make this disable something else.
    resources.dialogs[0].items[0].style |= WS_DISABLED;
    Then([] {
        EXPECT_EQ(Control(102), GetFocus());
        POSTED(PostClick(Control(103)));
    });
    DialogBox(GetProgramInstance(), "FORM", main, FormProc);
    EXPECT_EQ(Commands().front(), "command 102 256");
}

TEST_F(CoreDialogTest, InitDialogAnsweringFalseKeepsTheFocusTheProcedureSet) {
    Then([] {
        EXPECT_EQ(Control(103), GetFocus());
        SetFocus(Control(101));
        // The dialog itself can hold the focus. Field 101 then reports losing it, and no other
        // control reports gaining it.
        SetFocus(ActiveInputWindow());
        EXPECT_EQ(ActiveInputWindow(), GetFocus());
        POSTED(PostClick(Control(103)));
    });
    DialogBox(GetProgramInstance(), "FORM", main, SetsOwnFocusProc);
    EXPECT_EQ(Commands(), (Texts{"command 101 256", "command 101 512", "command 103 0"}));
}

TEST_F(CoreDialogTest, ADialogDestroyedWithoutEndDialogStillEnablesItsOwner) {
    Then([] { POSTED(PostTyping(Control(105), "x")); });
    // The procedure never calls EndDialog on this path, so the result is 0 and the loop has to
    // notice that its window is gone.
    EXPECT_EQ(0, DialogBox(GetProgramInstance(), "FORM", main, FormProc));
    EXPECT_TRUE(IsWindowEnabled(main));
}

TEST_F(CoreDialogTest, MissingResourceAnswersMinusOne) {
    // A missing template gives -1, which tells it apart from the 0 of a dialog that was destroyed
    // or quit. The owner must not stay disabled when no dialog appeared.
    EXPECT_EQ(-1, DialogBox(GetProgramInstance(), "NOSUCH", main, FormProc));
    EXPECT_TRUE(IsWindowEnabled(main));
}

TEST_F(CoreDialogTest, ModelessDialogTakesItsInputThroughIsDialogMessage) {
    // CreateDialog shows the dialog only if its template has this style, whereas DialogBox shows
    // it in any case.
    resources.dialogs[0].style |= WS_VISIBLE;
    HWND dialog = CreateDialog(GetProgramInstance(), "FORM", main, FormProc);
    ASSERT_TRUE(IsWindowVisible(dialog));
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_EQ(dialog, ActiveInputWindow());
    POSTED(PostClick(GetDlgItem(dialog, 104)));
    PostMessage(main, WM_USER, 0, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE));
    // TRUE means the message was the dialog's and has already been dispatched, so a caller must
    // not dispatch it again. The WM_USER for the main window gets FALSE below and stays the
    // caller's to handle.
    EXPECT_TRUE(IsDialogMessage(dialog, &msg));
    ASSERT_TRUE(PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE));
    EXPECT_FALSE(IsDialogMessage(dialog, &msg));
    EXPECT_EQ(Commands().back(), "command 104 0");
}
}  // namespace
