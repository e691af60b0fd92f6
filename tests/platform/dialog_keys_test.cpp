// The keyboard in a dialog: Tab between stops with a radio group as one, the arrows within a group
// and through lists, Enter as a line break where a field takes it, every key offered to the
// procedure first.
#include "platform/core_fixture.h"

namespace {
using Ids = std::vector<int>;

// 111 starts checked; the procedure takes Enter in 102 for itself.
BOOL KeysProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        CheckDlgButton(dialog, 111, 1);
        for (int i = 0; i < 30; ++i) {
            ListBox_AddString(GetDlgItem(dialog, 130), "item " + std::to_string(i));
            ListBox_AddString(GetDlgItem(dialog, 131), "item " + std::to_string(i));
        }
        return TRUE;
    }
    if (message == WM_DIALOGKEY) {
        const bool taken = GET_DIALOGKEY_KEY(wParam) == VK_RETURN && LParamToHandle(lParam) == GetDlgItem(dialog, 102);
        if (taken) Log().push_back("procedure took enter");
        return taken;
    }
    if (message == WM_COMMAND) LogMessage(message, wParam, lParam);
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) EndDialog(dialog, IDCANCEL);
    return message == WM_COMMAND;
}

DialogItemTemplate Sized(DialogItemTemplate item, int height) {
    item.cy = height;
    return item;
}

class DialogKeysTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        resources.dialogs.push_back(
            Dialog("KEYS", {Item(ControlKind::Edit, 101, 0), Item(ControlKind::Button, 110, BS_AUTORADIOBUTTON, "One"),
                            Item(ControlKind::Button, 111, BS_AUTORADIOBUTTON, "Two"),
                            Item(ControlKind::Static, 119, SS_LEFT | WS_GROUP, "a label inside the group"),
                            Item(ControlKind::Button, 112, BS_AUTORADIOBUTTON, "Three"),
                            Item(ControlKind::Edit, 102, 0), Item(ControlKind::Edit, 103, WS_DISABLED),
                            Item(ControlKind::Button, 120, BS_RADIOBUTTON | WS_GROUP, "Four"),
                            Item(ControlKind::Button, 121, BS_RADIOBUTTON, "Five"),
                            Sized(Item(ControlKind::ListBox, 130, LBS_NOTIFY), 80),
                            Sized(Item(ControlKind::ListBox, 131, LBS_MULTIPLESEL | LBS_NOTIFY), 80),
                            Sized(Item(ControlKind::Edit, 140, ES_MULTILINE | ES_WANTRETURN), 30),
                            Sized(Item(ControlKind::Edit, 141, ES_MULTILINE), 30),
                            Item(ControlKind::Button, 150, BS_DEFPUSHBUTTON, "Go")}));
        CreateMain();
        Log().clear();
    }

    // Each key from `start`, then the focused control's number after it; the dialog is then cancelled.
    Ids FocusAfter(int start, const std::vector<std::pair<WPARAM, bool>>& keys) {
        Ids seen;
        Then([start] { POSTED(PostFocus(Control(start))); });
        for (const std::pair<WPARAM, bool>& press : keys) {
            Then([press] { POSTED(PostKey(ActiveInputWindow(), press.first, press.second)); });
            Then([&seen] { seen.push_back(GetDlgCtrlID(GetFocus())); });
        }
        Then([] { POSTED(PostKey(ActiveInputWindow(), VK_ESCAPE)); });
        DialogBox(GetProgramInstance(), "KEYS", main, KeysProc);
        return seen;
    }
};

std::vector<std::string> Clicks() {
    std::vector<std::string> clicks;
    for (const std::string& command : Commands())
        if (command.ends_with(" 0")) clicks.push_back(command);
    return clicks;
}

const std::pair<WPARAM, bool> kTab{VK_TAB, false}, kBackTab{VK_TAB, true}, kDown{VK_DOWN, false}, kUp{VK_UP, false};

// A group is entered at its checked button, else its first; a disabled field is passed by; the
// order goes round.
TEST_F(DialogKeysTest, TabStopsOnceInEachRadioGroupAndGoesRound) {
    EXPECT_EQ(FocusAfter(101, {kTab, kTab, kTab, kTab, kTab, kTab, kTab, kTab, kTab}),
              (Ids{111, 102, 120, 130, 131, 140, 141, 150, 101}));
    EXPECT_EQ(FocusAfter(102, {kBackTab, kBackTab, kBackTab}), (Ids{111, 101, 150}));
}

// Down and Up move round their own group only, checking the button they reach and telling the
// dialog; a button that is not automatic is left to the program to check.
TEST_F(DialogKeysTest, ArrowsMoveWithinTheirRadioGroupAndClick) {
    EXPECT_EQ(FocusAfter(111, {kDown, kDown, kUp}), (Ids{112, 110, 112}));
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"command 112 0", "command 110 0", "command 112 0", "command 2 0"}));
    EXPECT_EQ(FocusAfter(121, {kDown}), (Ids{120}));
}

TEST_F(DialogKeysTest, TheProcedureIsOfferedAKeyBeforeTheDialogActsOnIt) {
    Then([] { POSTED(PostFocus(Control(102))); });
    Then([] { POSTED(PostKey(ActiveInputWindow(), VK_RETURN)); });
    Then([] {
        EXPECT_EQ(Log().back(), "procedure took enter");
        EXPECT_TRUE(Clicks().empty()) << "the default button is not pressed";
        POSTED(PostKey(ActiveInputWindow(), VK_ESCAPE));
    });
    DialogBox(GetProgramInstance(), "KEYS", main, KeysProc);
}

// A single-selection list selects what its caret reaches (and says so); a multiple-selection list
// moves the caret and leaves the selection alone. A page is the lines on view less one (9 here).
TEST_F(DialogKeysTest, ListsMoveTheirCaretByLinesAndPages) {
    std::vector<std::vector<int>> states;
    auto note = [&states](int id) {
        const WindowState* list = FindWindowState(Control(id));
        std::vector<int> state{list->currentSelection};
        for (std::size_t i = 0; i < list->items.size(); ++i)
            if (list->items[i].selected) state.push_back(static_cast<int>(i));
        states.push_back(state);
    };
    for (int id : {130, 131}) {
        Then([id] { POSTED(PostFocus(Control(id))); });
        for (WPARAM key : {VK_DOWN, VK_DOWN, VK_NEXT, VK_NEXT, VK_NEXT, VK_NEXT, VK_UP, VK_PRIOR}) {
            Then([key] { POSTED(PostKey(ActiveInputWindow(), key)); });
            Then([id, &note] { note(id); });
        }
    }
    Then([] { POSTED(PostKey(ActiveInputWindow(), VK_ESCAPE)); });
    DialogBox(GetProgramInstance(), "KEYS", main, KeysProc);
    const std::vector<std::vector<int>> expected{{0, 0},   {1, 1},   {10, 10}, {19, 19}, {28, 28}, {29, 29},
                                                 {28, 28}, {19, 19}, {0},      {1},      {10},     {19},
                                                 {28},     {29},     {28},     {19}};
    EXPECT_EQ(states, expected);
    int changes = 0;
    for (const std::string& entry : Commands()) changes += entry == "command 130 1";
    EXPECT_EQ(changes, 8);
    for (const std::string& entry : Commands()) EXPECT_NE(entry, "command 131 1");
}

// Enter in a field that takes it ends its text with a line break; a multi-line field without
// ES_WANTRETURN leaves Enter to the default button.
TEST_F(DialogKeysTest, EnterIsALineBreakOnlyInAFieldThatTakesIt) {
    Then([] { POSTED(PostTyping(Control(140), "first")); });
    Then([] { POSTED(PostKey(ActiveInputWindow(), VK_RETURN)); });
    Then([] {
        EXPECT_EQ(GetDlgItemText(ActiveInputWindow(), 140), "first\r\n");
        POSTED(PostFocus(Control(141)));
    });
    Then([] { POSTED(PostKey(ActiveInputWindow(), VK_RETURN)); });
    Then([] { POSTED(PostKey(ActiveInputWindow(), VK_ESCAPE)); });
    DialogBox(GetProgramInstance(), "KEYS", main, KeysProc);
    EXPECT_EQ(Commands(),
              (std::vector<std::string>{"command 101 256", "command 101 512", "command 140 256", "command 140 768",
                                        "command 140 768", "command 140 512", "command 141 256", "command 150 0",
                                        "command 2 0", "command 141 512"}));
}
}  // namespace
