// A clean windowing layer with the fake driver, hand-built resources, a main window class and a
// log of the notifications window and dialog procedures receive.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake_driver.h"
#include "platform/input.h"
#include "platform/model.h"
#include "platform/program.h"
#include "platform/windows.h"

// Being a static inside an inline function, the log is one object shared by all the test sources
// that include this header. It outlives each test, so SetUp has to empty it.
inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// An empty answer means the message is not worth logging, and LogMessage then drops it. The other
// answers are the exact texts tests compare, so a menu choice of item 11 reads "command 11 0".
inline std::string Describe(UINT message, WPARAM wParam) {
    switch (message) {
    case WM_COMMAND: return "command " + std::to_string(LOWORD(wParam)) + " " + std::to_string(HIWORD(wParam));
    case WM_SIZE: return "size " + std::to_string(wParam);
    case WM_PAINT: return "paint";
    case WM_VSCROLL:
        return "vscroll " + std::to_string(LOWORD(wParam)) + " " + std::to_string(GET_WM_SCROLL_POS(wParam));
    case WM_HSCROLL:
        return "hscroll " + std::to_string(LOWORD(wParam)) + " " + std::to_string(GET_WM_SCROLL_POS(wParam));
    case WM_DESTROY: return "destroy";
    case WM_CLOSE: return "close";
    default: return "";
    }
}

inline void LogMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    std::string text = Describe(message, wParam);
    // Describe gets no lParam, so the client size packed there is added here, as in "size 0
    // 800x580".
    if (message == WM_SIZE) text += " " + std::to_string(LOWORD(lParam)) + "x" + std::to_string(HIWORD(lParam));
    if (!text.empty()) Log().push_back(text);
}

inline LRESULT TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LogMessage(message, wParam, lParam);
    // The 7 comes back as the wParam of the quit message, which lets a test tell this ending from
    // a stop by the driver.
    if (message == WM_DESTROY) PostQuitMessage(7);
    // Logged messages go on to the default handling too; closing and painting in the tests depend
    // on it.
    return DefWindowProc(window, message, wParam, lParam);
}

inline DialogItemTemplate Item(ControlKind kind, int id, DWORD style, std::string text = "") {
    DialogItemTemplate item;
    item.kind = kind;
    item.id = id;
    item.style = style | WS_CHILD | WS_VISIBLE;
    item.text = std::move(text);
    item.x = 4;
    // Rows are 12 units apart and repeat after 20 ids: id 23 gives 4 + 12 * 3 = 40, the same row
    // as id 3.
    item.y = 4 + 12 * (id % 20);
    item.cx = 60;
    item.cy = 10;
    return item;
}

inline DialogTemplate Dialog(std::string name, std::vector<DialogItemTemplate> items) {
    DialogTemplate dialog;
    dialog.name = std::move(name);
    dialog.caption = "Caption";
    dialog.cx = 200;
    dialog.cy = 160;
    dialog.style = WS_POPUP | WS_CAPTION;
    dialog.items = std::move(items);
    return dialog;
}

class CoreTest : public ::testing::Test {
protected:
    FakeDriver driver;
    ResourceSet resources;
    HWND main;

    void SetUp() override {
        SetDriver(&driver);
        SetProgramResources(&resources);
        ResetWindowing();
        // Clearing after the reset keeps anything logged during it out of the test.
        Log().clear();
        // Item 10 can be chosen and item 11 starts greyed. Both sit inside the popup, not on the
        // bar itself.
        MenuItemTemplate file{"&File", 0, MF_POPUP, {{"&Open", 10, 0, {}}, {"&Greyed", 11, MF_GRAYED, {}}}};
        resources.menus.push_back(MenuTemplate{"MainMenu", {file}});
    }
    void TearDown() override {
        ResetWindowing();
        // The resources are a member of the fixture, so the pointer to them must not outlast it.
        SetProgramResources(nullptr);
    }

    // The main window: class "CoreTest", CS_HREDRAW | CS_VREDRAW, the menu "MainMenu".
    HWND CreateMain() {
        WNDCLASS wc;
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = TestWindowProc;
        wc.lpszClassName = "CoreTest";
        wc.lpszMenuName = "MainMenu";
        RegisterClass(wc);  // classes outlive a reset; the second registration fails harmlessly
        main = CreateWindow("CoreTest", "Main", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, HWND(),
                            HMENU(), GetProgramInstance());
        ShowWindow(main, SW_SHOWNORMAL);
        return main;
    }

    // Runs the steps queued in the driver as the message loop's input until the run stops.
    void Then(std::function<void()> step) { driver.steps.push_back(std::move(step)); }
};

// A step's Post* call must be accepted.
#define POSTED(call) EXPECT_EQ("", call)

// The window is looked up anew at each call, so the same id can name a control of another dialog
// once that one is active.
inline HWND Control(int id) { return GetDlgItem(ActiveInputWindow(), id); }

inline std::vector<std::string> Commands() {
    std::vector<std::string> commands;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    for (const std::string& entry : Log())
        if (entry.rfind("command", 0) == 0) commands.push_back(entry);
    return commands;
}
