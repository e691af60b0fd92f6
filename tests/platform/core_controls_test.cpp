/*
 * Tests list boxes, edits, buttons and a scroll bar inside a modeless dialog. Some calls act as
 * the program and take effect at once; the Post functions act as the user, and their input is
 * carried out when Pump runs the message loop. The dialog procedure logs the notifications that
 * reach it, so a test can check both the state of a control and what its parent was told. SetUp
 * clears that log last, which leaves a test with only its own messages.
 */
#include "platform/core_fixture.h"

namespace {
using Texts = std::vector<std::string>;

// Records commands but leaves them unhandled, so a change in a control comes from the control
// itself or from the test. TRUE for WM_INITDIALOG lets the dialog place the starting focus.
BOOL LoggingProc(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) LogMessage(message, wParam, lParam);
    return message == WM_INITDIALOG;
}

class CoreControlsTest : public CoreTest {
protected:
    // The control handles belong to this dialog and stop being valid when it is destroyed.
    HWND dialog;
    HWND sorted, plain, multiple, edit, radio, check;

    void SetUp() override {
        CoreTest::SetUp();
        // List 1 sorts, list 2 keeps the order of insertion and list 3 allows several selections.
        // Both button styles are the non-automatic ones, which report a click without changing
        // their check.
        resources.dialogs.push_back(
            Dialog("CONTROLS",
                   {Item(ControlKind::ListBox, 1, LBS_SORT | LBS_NOTIFY), Item(ControlKind::ListBox, 2, LBS_NOTIFY),
                    Item(ControlKind::ListBox, 3, LBS_MULTIPLESEL | LBS_NOTIFY), Item(ControlKind::Edit, 4, 0),
                    Item(ControlKind::Button, 5, BS_RADIOBUTTON, "Radio"),
                    Item(ControlKind::Button, 6, BS_CHECKBOX, "Check")}));
        // Has to be set before CreateDialog, which takes the style from the template. User input
        // to a hidden window is refused.
        resources.dialogs.back().style |= WS_VISIBLE;
        CreateMain();
        // The name differs in case from the template's "CONTROLS", so the whole fixture relies on
        // a lookup that ignores case.
        dialog = CreateDialog(GetProgramInstance(), "Controls", main, LoggingProc);
        sorted = GetDlgItem(dialog, 1);
        plain = GetDlgItem(dialog, 2);
        multiple = GetDlgItem(dialog, 3);
        edit = GetDlgItem(dialog, 4);
        radio = GetDlgItem(dialog, 5);
        check = GetDlgItem(dialog, 6);
        // With the focus on the dialog itself, the first input to an edit or a list has to move
        // the focus there, and the expected logs include that notification.
        SetFocus(dialog);
        UpdateWindow(main);
        UpdateWindow(dialog);
        // Drops what creation, focus and painting have logged.
        Log().clear();
    }

    Texts Items(HWND list) {
        Texts texts;
        for (int i = 0; i < ListBox_GetCount(list); ++i) texts.push_back(ListBox_GetText(list, i));
        return texts;
    }

    // Carries out everything posted so far.
    void Pump() {
        MSG msg;
        while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
            // The dialog gets the first chance at a message; one it has handled must not be
            // dispatched a second time.
            if (!IsDialogMessage(dialog, &msg)) DispatchMessage(&msg);
        }
    }
};

TEST_F(CoreControlsTest, SortedListStaysInCaseInsensitiveOrderAsItFills) {
    for (const char* text : {"banana", "Apple", "cherry", "apple pie", "BANANA SPLIT", "4 grains", "(raw) nuts"})
        ListBox_AddString(sorted, text);
    EXPECT_EQ(Items(sorted),
              (Texts{"(raw) nuts", "4 grains", "Apple", "apple pie", "banana", "BANANA SPLIT", "cherry"}));
    // The answer is the index where the item landed: "apricot" comes after "(raw) nuts", "4
    // grains", "Apple" and "apple pie", so 4.
    EXPECT_EQ(4, ListBox_AddString(sorted, "apricot"));
    for (const char* text : {"b", "a", "c"}) ListBox_AddString(plain, text);
    EXPECT_EQ(Items(plain), (Texts{"b", "a", "c"}));
}

TEST_F(CoreControlsTest, FailuresAnswerLbErr) {
    ListBox_AddString(plain, "one");
    EXPECT_EQ(LB_ERR, ListBox_GetCurSel(plain));
    EXPECT_EQ(LB_ERR, ListBox_GetTextLen(plain, 1));
    // The bad index must be found before the text is stored, since the target is null.
    EXPECT_EQ(LB_ERR, SendMessage(plain, LB_GETTEXT, 5, static_cast<std::string*>(nullptr)));
    // The text form has no room for LB_ERR, so a bad index gives an empty string.
    EXPECT_EQ("", ListBox_GetText(plain, -2));
    EXPECT_EQ(LB_ERR, ListBox_DeleteString(plain, 1));
    // An index past the end is refused; it is not taken to mean the end of the list.
    EXPECT_EQ(LB_ERR, ListBox_InsertString(plain, 3, "far"));
    EXPECT_EQ(LB_ERR, ListBox_SetCurSel(plain, 1));
    EXPECT_EQ(LB_ERR, ListBox_SetSel(plain, TRUE, 0));  // single selection
    EXPECT_EQ(LB_ERR, ListBox_GetSelCount(plain));
    EXPECT_EQ(LB_ERR, ListBox_GetSel(plain, 4));
    EXPECT_EQ(LB_ERR, ListBox_FindString(plain, -1, "x"));
    EXPECT_EQ(LB_ERR, ListBox_SetSel(multiple, TRUE, 0));  // no items
}

TEST_F(CoreControlsTest, SingleSelectionFollowsSetCurSelDeleteAndInsert) {
    for (const char* text : {"a", "b", "c"}) ListBox_AddString(plain, text);
    EXPECT_EQ(1, ListBox_SetCurSel(plain, 1));
    EXPECT_EQ(1, ListBox_GetSel(plain, 1));
    // The selection belongs to the item and not to the index: "b" moves from 1 to 2 here, and back
    // to 1 when "first" is deleted.
    EXPECT_EQ(0, ListBox_InsertString(plain, 0, "first"));
    EXPECT_EQ(2, ListBox_GetCurSel(plain));
    // The answer is the number of items left.
    EXPECT_EQ(3, ListBox_DeleteString(plain, 0));
    EXPECT_EQ(1, ListBox_GetCurSel(plain));
    EXPECT_EQ(LB_ERR, ListBox_SetCurSel(plain, -1));  // -1 clears and answers LB_ERR
    EXPECT_EQ(LB_ERR, ListBox_GetCurSel(plain));
    EXPECT_EQ(0, ListBox_GetSel(plain, 1));
    // Index -1 appends, even to a list that already has items; the answer is the new item's index.
    EXPECT_EQ(3, ListBox_InsertString(plain, -1, "last"));
    EXPECT_EQ(1, ListBox_GetTextLen(plain, 0));
}

TEST_F(CoreControlsTest, MultipleSelectionSetSelAppliesToOneOrAll) {
    for (const char* text : {"a", "b", "c", "d"}) ListBox_AddString(multiple, text);
    ListBox_SetSel(multiple, TRUE, 1);
    ListBox_SetSel(multiple, TRUE, 3);
    EXPECT_EQ(2, ListBox_GetSelCount(multiple));
    EXPECT_EQ(0, ListBox_GetSel(multiple, 2));
    // Index -1 stands for all items, both when setting and when clearing.
    ListBox_SetSel(multiple, TRUE, -1);
    EXPECT_EQ(4, ListBox_GetSelCount(multiple));
    ListBox_SetSel(multiple, FALSE, -1);
    EXPECT_EQ(0, ListBox_GetSelCount(multiple));
}

TEST_F(CoreControlsTest, FindStringMatchesPrefixesWithoutCaseFromAfterTheStartWrapping) {
    for (const char* text : {"Beef", "bread", "Butter", "beans"}) ListBox_AddString(plain, text);
    struct Case {
        int startAfter;
        const char* text;
        int prefix;
        int exact;
    };
    // The search starts one past startAfter and wraps round. From 0, "be" passes "bread" and
    // "Butter" and finds "beans" at 3; from 3 it wraps to "Beef" at 0. "butters" fails because it
    // is longer than "Butter", and an exact search needs the full text, so "be" never matches
    // exactly.
    for (const Case& c :
         {Case{-1, "BE", 0, LB_ERR}, Case{0, "be", 3, LB_ERR}, Case{3, "be", 0, LB_ERR}, Case{1, "bread", 1, 1},
          Case{-1, "BUTTER", 2, 2}, Case{-1, "butters", LB_ERR, LB_ERR}, Case{2, "beef", 0, 0}}) {
        EXPECT_EQ(c.prefix, ListBox_FindString(plain, c.startAfter, c.text)) << c.startAfter << " " << c.text;
        EXPECT_EQ(c.exact, ListBox_FindStringExact(plain, c.startAfter, c.text)) << c.startAfter << " " << c.text;
    }
}

TEST_F(CoreControlsTest, TextLimitCutsTypedTextButNotTextFromTheProgram) {
    Edit_LimitText(edit, 3);
    SetWindowText(edit, "123456");
    EXPECT_EQ("123456", GetWindowText(edit));
    // Typing replaces the old text, and the limit then cuts the six letters to three. The whole
    // text gives one change notification, not one per letter.
    POSTED(PostTyping(edit, "abcdef"));
    Pump();
    EXPECT_EQ("abc", GetWindowText(edit));
    EXPECT_EQ(Commands(), (Texts{"command 4 768", "command 4 256", "command 4 768"}));  // change, focus, change
}

TEST_F(CoreControlsTest, TextLimitCountsCharactersAndBuffersNeverEndInsideOne) {
    Edit_LimitText(edit, 3);
    // The literal is split because a and b are hexadecimal digits and would be read as part of the
    // \x8E escape. The limit of 3 keeps two, four and one bytes, seven in all.
    POSTED(PostTyping(edit, "\xC3\xAB\xF0\x9F\x8D\x8E"
                            "ab"));  // e-diaeresis, an apple, a, b
    Pump();
    EXPECT_EQ("\xC3\xAB\xF0\x9F\x8D\x8E"
              "a",
              GetWindowText(edit));
    char buffer[5];
    EXPECT_EQ(2, GetWindowText(edit, buffer, sizeof buffer)) << "the apple's four bytes do not fit after the e";
    EXPECT_STREQ("\xC3\xAB", buffer);
    std::string out;
    // The size includes the terminating null, so 2 leaves room for a single byte.
    SendMessage(edit, WM_GETTEXT, 2, &out);
    EXPECT_EQ("", out) << "one byte is half of the e";
}

TEST_F(CoreControlsTest, ProgramTextChangesNotifyButSelectionAndChecksDoNot) {
    ListBox_AddString(plain, "a");
    SetDlgItemText(dialog, 4, "typed by program");
    SendMessage(edit, WM_SETTEXT, 0, std::string_view("again"));
    ListBox_SetCurSel(plain, 0);
    CheckDlgButton(dialog, 6, 1);
    // Checks button 5 and clears the others from 5 to 6, which takes away the check set on the
    // line before.
    CheckRadioButton(dialog, 5, 6, 5);
    EXPECT_EQ(Commands(), (Texts{"command 4 768", "command 4 768"}));
    EXPECT_EQ(1u, IsDlgButtonChecked(dialog, 5));
    EXPECT_EQ(0u, IsDlgButtonChecked(dialog, 6));
}

TEST_F(CoreControlsTest, ClickOnNonAutomaticButtonsLeavesTheCheckToTheProgram) {
    POSTED(PostClick(radio));
    POSTED(PostClick(check));
    Pump();
    EXPECT_EQ(0u, Button_GetCheck(radio));
    EXPECT_EQ(0u, Button_GetCheck(check));
    EXPECT_EQ(Commands(), (Texts{"command 5 0", "command 6 0"}));
}

TEST_F(CoreControlsTest, UserSelectionNotifiesNotifyingLists) {
    for (const char* text : {"a", "b", "c"}) ListBox_AddString(multiple, text);
    ListBox_AddString(plain, "x");
    // A non-empty answer is a refusal. A single-selection list does not take two indices, and
    // index 1 is past its only item.
    EXPECT_NE("", PostSelection(plain, {0, 0}));
    EXPECT_NE("", PostSelection(plain, {1}));
    POSTED(PostSelection(multiple, {0, 2}));
    // A double click also selects its item, so list 2 reports a selection change before the double
    // click.
    POSTED(PostDoubleClick(plain, 0));
    Pump();
    EXPECT_EQ(1, ListBox_GetSel(multiple, 2));
    EXPECT_EQ(0, ListBox_GetSel(multiple, 1));
    EXPECT_EQ(0, ListBox_GetCurSel(plain));
    // LBN_SETFOCUS 4, LBN_SELCHANGE 1, LBN_KILLFOCUS 5, LBN_DBLCLK 2.
    EXPECT_EQ(Commands(),
              (Texts{"command 3 4", "command 3 1", "command 3 5", "command 2 4", "command 2 1", "command 2 2"}));
}

TEST_F(CoreControlsTest, RedrawOffHoldsTheItemsNotification) {
    driver.changes.clear();
    // Five additions report nothing while redraw is off, and turning it on again reports them
    // once. The next addition is reported by itself, which makes 2.
    SetWindowRedraw(plain, FALSE);
    for (int i = 0; i < 5; ++i) ListBox_AddString(plain, "item");
    EXPECT_EQ(0, driver.changesOf(plain, ModelChange::Items));
    SetWindowRedraw(plain, TRUE);
    EXPECT_EQ(1, driver.changesOf(plain, ModelChange::Items));
    ListBox_AddString(plain, "more");
    EXPECT_EQ(2, driver.changesOf(plain, ModelChange::Items));
}

TEST_F(CoreControlsTest, InputIsRefusedForDisabledHiddenAndWrongKindsOfControls) {
    EnableWindow(edit, FALSE);
    EXPECT_EQ("disabled", PostTyping(edit, "x"));
    ShowWindow(radio, SW_HIDE);
    EXPECT_EQ("hidden", PostClick(radio));
    // A list cannot be clicked like a button, a check box takes no typing, and an unknown handle
    // is refused instead of causing a failure.
    EXPECT_NE("", PostClick(plain));
    EXPECT_NE("", PostTyping(check, "x"));
    EXPECT_NE("", PostClick(HWND(12345)));
}

// A scroll bar control passes its own handle in lParam. The second log entry tells whether it is
// the handle of control 9.
BOOL ScrollLoggingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VSCROLL) {
        LogMessage(message, wParam, lParam);
        Log().push_back(LParamToHandle(lParam) == GetDlgItem(dialog, 9) ? "from control" : "from elsewhere");
    }
    return message == WM_INITDIALOG;
}

TEST_F(CoreControlsTest, ScrollBarControlReportsToItsParentWithItsHandle) {
    resources.dialogs.push_back(Dialog("BAR", {Item(ControlKind::ScrollBar, 9, SBS_VERT)}));
    resources.dialogs.back().style |= WS_VISIBLE;
    // Pump passes the member dialog to IsDialogMessage, so the new dialog must take its place. The
    // handles of controls 1 to 6 are dead from here on.
    DestroyWindow(dialog);
    dialog = CreateDialog(GetProgramInstance(), "BAR", main, ScrollLoggingProc);
    UpdateWindow(dialog);
    HWND control = GetDlgItem(dialog, 9);
    SetScrollRange(control, SB_CTL, 0, 3, FALSE);
    // 9 is outside the range 0 to 3 and is cut to 3.
    SetScrollPos(control, SB_CTL, 9, TRUE);
    EXPECT_EQ(3, GetScrollPos(control, SB_CTL));
    POSTED(PostScroll(control, SB_CTL, SB_THUMBPOSITION, 2));
    Pump();
    EXPECT_EQ(Log(), (Texts{"vscroll 4 2", "from control"}));
    EXPECT_EQ(3, GetScrollPos(control, SB_CTL));  // the program moves the thumb, not the bar
}
}  // namespace
