/*
 * Drives the window layer through a real message loop against the fake driver and checks sizes,
 * menus, painting, scrolling, child controls, cursors and whole program runs. The fixture creates
 * and paints the main window first, then empties the records, so a test sees only what it caused.
 * Tests usually post input or change a window, pump the queue and compare the message log with the
 * recorded drawing calls. The last tests start complete programs through RunProgram and check
 * their exit codes.
 */
#include "platform/core_fixture.h"

namespace {
using Texts = std::vector<std::string>;

class CoreWindowTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        CreateMain();
        // Painting now leaves nothing invalid, so no leftover paint turns up in a test's first
        // Pump.
        UpdateWindow(main);
        driver.surface.calls.clear();
        Log().clear();
    }
    SIZE Client() {
        RECT rect;
        GetClientRect(main, &rect);
        // A client rectangle starts at 0, 0, so its right and bottom edges are its width and
        // height.
        return SIZE{rect.right, rect.bottom};
    }
    // Dispatches everything waiting, paint included, without asking for more input.
    void Pump() {
        // PeekMessage answers false on an empty queue where GetMessage would wait, and a wait with
        // no steps queued stops the program.
        MSG msg;
        while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) DispatchMessage(&msg);
    }
};

TEST_F(CoreWindowTest, MainWindowTakesTheDefaultFrameLessItsMenu) {
    // The driver's 808 x 608 window loses 8 x 28 to the frame and 20 to the menu, which leaves 800
    // x 560.
    EXPECT_EQ(800, Client().cx);
    EXPECT_EQ(560, Client().cy);
    EXPECT_EQ(main, MainWindow());
    EXPECT_TRUE(GetMenu(main));
}

TEST_F(CoreWindowTest, SetMenuChangesTheClientSizeAndSendsWmSize) {
    HMENU menu = GetMenu(main);
    SetMenu(main, HMENU());
    EXPECT_EQ(580, Client().cy);
    SetMenu(main, menu);
    EXPECT_EQ(560, Client().cy);
    EXPECT_EQ(Log(), (Texts{"size 0 800x580", "size 0 800x560"}));
    // lastMenu still names this menu after it was taken off and put back.
    EXPECT_EQ(menu, FindWindowState(main)->lastMenu);
}

// A desktop knows its window frame only once the window is on screen: taking the menu off then
// gives its height to the client area and takes nothing of the frame.
TEST_F(CoreWindowTest, AFrameLearntAfterCreationLeavesTheClientAreaToTheMenusHeight) {
    HMENU menu = GetMenu(main);
    // Working the client area out again from this frame would give 798 x 558 without the menu. The
    // expected 800 x 580 shows that only the menu's 20 is added.
    driver.frame = SIZE{10, 50};
    SetMenu(main, HMENU());
    EXPECT_EQ(800, Client().cx);
    EXPECT_EQ(580, Client().cy);
    SetMenu(main, menu);
    EXPECT_EQ(800, Client().cx);
    EXPECT_EQ(560, Client().cy);
}

TEST_F(CoreWindowTest, MenuCommandsAreRefusedWhenGreyedMissingOrOffTheWindow) {
    EXPECT_EQ("menu item 11 is greyed", PostMenuCommand(main, 11));
    EXPECT_NE("", PostMenuCommand(main, 77));
    HMENU menu = GetMenu(main);
    // EnableMenuItem answers the state before the change, hence MF_GRAYED on the call that enables
    // the item.
    EXPECT_EQ(MF_GRAYED, EnableMenuItem(menu, 11, MF_ENABLED));
    POSTED(PostMenuCommand(main, 11));
    // Item 10 still exists in the menu, but a command is accepted only while the menu is on the
    // window. Command 11 was queued earlier and is still delivered.
    SetMenu(main, HMENU());
    EXPECT_NE("", PostMenuCommand(main, 10));
    Pump();
    EXPECT_EQ(Commands(), (Texts{"command 11 0"}));
}

TEST_F(CoreWindowTest, MenuStateIsFoundByCommandInsideThePopups) {
    HMENU menu = GetMenu(main);
    // The handle is the menu bar's and item 10 lies in its popup, so the search has to go down
    // into popups. Like EnableMenuItem, CheckMenuItem answers the former state.
    EXPECT_EQ(MF_UNCHECKED, CheckMenuItem(menu, 10, MF_CHECKED));
    EXPECT_EQ(MF_CHECKED, GetMenuState(menu, 10, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(MF_CHECKED, CheckMenuItem(menu, 10, MF_UNCHECKED));
    EXPECT_EQ(MENU_ITEM_MISSING, GetMenuState(menu, 99, MF_BYCOMMAND));
}

TEST_F(CoreWindowTest, InvalidWindowsArePaintedBeforeTheDriverIsAskedForInput) {
    InvalidateRect(main, nullptr, TRUE);
    driver.steps.push_back([] {});
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, HWND(), 0, 0));
    EXPECT_EQ(WM_PAINT, msg.message);
    EXPECT_EQ(main, msg.hwnd);
    // The paint message was made from the invalid area alone, without asking the driver.
    EXPECT_EQ(0, driver.waits);
    DispatchMessage(&msg);  // DefWindowProc paints and so validates
    EXPECT_EQ(driver.surface.calls, (Texts{"begin 0 0 800 560 erase", "end"}));
    // The first wait runs the empty step, which posts nothing, so the loop waits again. With no
    // step left that second wait stops the program, which gives two waits.
    EXPECT_THROW(GetMessage(&msg, HWND(), 0, 0), ProgramStopped);
    EXPECT_EQ(2, driver.waits);
}

TEST_F(CoreWindowTest, PostedMessagesComeBeforePaint) {
    InvalidateRect(main, nullptr, FALSE);
    // The area became invalid first, yet the posted message must win: paint is produced only when
    // nothing is queued.
    PostMessage(main, WM_USER, 0, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE));
    EXPECT_EQ(WM_USER, msg.message);
    ASSERT_TRUE(PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE));
    EXPECT_EQ(WM_PAINT, msg.message);
}

TEST_F(CoreWindowTest, InvalidAreasUniteAndUpdateWindowPaintsAtOnce) {
    RECT a{10, 10, 20, 20}, b{30, 5, 40, 15};
    InvalidateRect(main, &a, FALSE);
    InvalidateRect(main, &b, FALSE);
    UpdateWindow(main);
    // The union takes the outermost edges of both: left 10, top 5, right 40, bottom 20. Neither
    // call asked for erasing, so the text has no "erase".
    EXPECT_EQ(driver.surface.calls, (Texts{"begin 10 5 40 20", "end"}));
    EXPECT_EQ(Log(), (Texts{"paint"}));
    UpdateWindow(main);  // nothing invalid: no paint
    EXPECT_EQ(1u, Log().size());
}

TEST_F(CoreWindowTest, ScrollWindowMovesPixelsAndInvalidatesTheUncoveredStrip) {
    RECT area{0, 48, 800, 560};
    ScrollWindow(main, 0, -32, &area, &area);
    UpdateWindow(main);
    // Moving the area up by 32 uncovers its last 32 rows, from 560 - 32 = 528 to 560, and only
    // those are repainted, with erasing.
    EXPECT_EQ(driver.surface.calls, (Texts{"scroll 0 48 800 560 0 -32", "begin 0 528 800 560 erase", "end"}));
}

TEST_F(CoreWindowTest, ResizeMinimizeAndRestoreKeepTheStoredSize) {
    POSTED(PostResize(main, 640, 400));
    Pump();
    POSTED(PostMinimize(main));
    Pump();
    POSTED(PostRestore(main));
    Pump();
    // Minimizing reports a size of 0 x 0 and brings no paint. Restoring brings back 640 x 400, so
    // the zero size must not replace the stored one.
    EXPECT_EQ(Log(), (Texts{"size 0 640x400", "paint", "size 1 0x0", "size 0 640x400", "paint"}));
    RECT outer;
    GetWindowRect(main, &outer);
    // PostResize takes the client size, so the outer size adds the frame and the menu: 640 + 8 =
    // 648 and 400 + 28 + 20 = 448.
    EXPECT_EQ(648, outer.right - outer.left);
    EXPECT_EQ(448, outer.bottom - outer.top);
}

TEST_F(CoreWindowTest, ClosingTheMainWindowDestroysItByDefault) {
    POSTED(PostClose(main));
    MSG msg;
    while (GetMessage(&msg, HWND(), 0, 0)) DispatchMessage(&msg);
    EXPECT_EQ(7u, msg.wParam);
    EXPECT_FALSE(IsWindow(main));
    EXPECT_EQ(Log(), (Texts{"close", "destroy"}));
}

TEST_F(CoreWindowTest, ChildButtonsBelongToTheMainWindowAndHidingOneUncoversItsArea) {
    // For a child window the menu argument carries the control id, here 1103.
    HWND button = CreateWindow("button", "Done", WS_CHILD | BS_PUSHBUTTON | WS_VISIBLE, 12, 2, 72, 21, main,
                               HMENU(1103), GetProgramInstance());
    ASSERT_TRUE(button);
    EXPECT_EQ(1103, GetDlgCtrlID(button));
    EXPECT_EQ(main, GetParent(button));
    POSTED(PostClick(button));
    // The click is already queued and still arrives as a command; only clicks after the hiding are
    // refused.
    ShowWindow(button, SW_HIDE);
    EXPECT_EQ("hidden", PostClick(button));
    Pump();
    EXPECT_EQ(Commands(), (Texts{"command 1103 0"}));
    // The button's position and size, 12, 2 and 72 x 21, become the edges 12 2 84 23.
    EXPECT_EQ(driver.surface.calls.front(), "begin 12 2 84 23 erase");
}

TEST_F(CoreWindowTest, OwnScrollBarsKeepRangeAndPosition) {
    SetScrollRange(main, SB_VERT, 0, 10, FALSE);
    SetScrollPos(main, SB_VERT, 4, TRUE);
    // No range was set for the horizontal bar, so it is not shown and takes no input.
    EXPECT_EQ("the scroll bar is hidden", PostScroll(main, SB_HORZ, SB_LINEDOWN, 0));
    POSTED(PostScroll(main, SB_VERT, SB_THUMBTRACK, 7));
    SetScrollRange(main, SB_VERT, 0, 2, FALSE);
    // Shrinking the range to 0..2 pulls the position in to the new maximum.
    EXPECT_EQ(2, GetScrollPos(main, SB_VERT));
    SetScrollRange(main, SB_HORZ, 0, -5, FALSE);  // a negative range hides the bar
    EXPECT_FALSE(FindWindowState(main)->hscroll.shown());
    EXPECT_EQ(0, GetScrollPos(main, SB_HORZ));
    Pump();
    // The posted position 7 travels with the message and is not cut down to the range set
    // afterwards.
    EXPECT_EQ(Log().front(), "vscroll 5 7");
}

TEST_F(CoreWindowTest, MessageBoxDisablesItsOwnerWhileUp) {
    // Creating and showing the window also reported changes, which would spoil the count of two.
    driver.changes.clear();
    EXPECT_EQ(IDOK, MessageBox(main, "text", "caption", MB_OK));
    EXPECT_EQ(driver.messageBoxes, (Texts{"caption: text"}));
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_EQ(2, driver.changesOf(main, ModelChange::State));  // disabled, then enabled again
}

TEST_F(CoreWindowTest, WaitCursorGoesToTheDriver) {
    HCURSOR previous = SetCursor(LoadCursor(HINSTANCE(), IDC_WAIT));
    SetCursor(previous);
    // The second entry is the arrow because SetCursor returned it as the cursor in place before
    // the wait cursor.
    EXPECT_EQ(driver.cursors, (std::vector<int>{IDC_WAIT, IDC_ARROW}));
    // ShowCursor answers a counter that starts at 0, so hiding gives -1 and showing again gives 0.
    EXPECT_EQ(-1, ShowCursor(FALSE));
    EXPECT_EQ(0, ShowCursor(TRUE));
}

int RunCount = 0;
int SecondRunMain(HINSTANCE instance, HINSTANCE previous, const std::string&, int) {
    ++RunCount;
    WNDCLASS wc;
    // Only a run without a previous instance registers the class. A later run finds it already
    // there, by a name in other letter case.
    if (!previous) {
        wc.lpfnWndProc = TestWindowProc;
        wc.lpszClassName = "RunTwice";
        EXPECT_TRUE(RegisterClass(wc));
    } else {
        EXPECT_NE(instance, previous);
        EXPECT_TRUE(GetClassInfo(instance, "runtwice", &wc));
    }
    EXPECT_EQ(instance, GetProgramInstance());
    HWND window = CreateWindow("RunTwice", "x", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, HWND(),
                               HMENU(), instance);
    // Destroying the window queues the quit message, so the loop below ends at once with 7 and
    // never waits for input.
    DestroyWindow(window);
    MSG msg;
    while (GetMessage(&msg, HWND(), 0, 0)) DispatchMessage(&msg);
    return static_cast<int>(msg.wParam);
}

TEST_F(CoreWindowTest, ASecondRunGetsAPreviousInstanceAndFindsItsClass) {
    EXPECT_EQ(7, RunProgram(driver, resources, SecondRunMain));
    EXPECT_EQ(7, RunProgram(driver, resources, SecondRunMain));
    EXPECT_EQ(2, RunCount);
}

// StopProgram leaves by an exception, so control never reaches a missing return. RunProgram
// catches it and answers its code.
int StoppedMain(HINSTANCE, HINSTANCE, const std::string&, int) { StopProgram(4); }

TEST_F(CoreWindowTest, StopProgramUnwindsToRunProgram) { EXPECT_EQ(4, RunProgram(driver, resources, StoppedMain)); }
}  // namespace
