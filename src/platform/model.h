// The window model: what exists and the state of each window and control. Drivers read it to show
// it; only the platform changes it.
#pragma once

#include <string>
#include <vector>

#include "platform/resources.h"
#include "platform/win_types.h"

enum class WindowKind { TopLevel, Dialog, Static, Edit, Button, ListBox, ScrollBar };

struct ListItem {
    std::string text;
    bool selected = false;
};

struct ScrollState {
    int minimum = 0;
    int maximum = 0;
    int position = 0;
    // A range of 0 hides a window's own bar.
    bool shown() const { return maximum > minimum; }
};

struct MenuItemState {
    std::string text;
    UINT id = 0;
    UINT flags = 0;  // MF_GRAYED, MF_CHECKED, MF_SEPARATOR, MF_POPUP
    std::vector<MenuItemState> children;
};

struct MenuState {
    HMENU handle;
    std::string resourceName;
    std::vector<MenuItemState> items;  // the popups of the bar
};

struct WindowState {
    HWND handle;
    WindowKind kind = WindowKind::TopLevel;
    std::string className;
    std::string resourceName;  // dialogs: the template name as written
    DWORD style = 0;
    int id = 0;   // controls
    HWND parent;  // controls: their dialog or window
    HWND owner;   // dialogs: the window that owns them
    std::string text;
    RECT rect;  // controls: in the parent's client coordinates; top-level: screen, outer frame
    SIZE clientSize;
    bool visible = false;
    bool enabled = true;
    bool redraw = true;
    int textLimit = 0;             // 0: no limit (edits)
    UINT check = 0;                // buttons
    std::vector<ListItem> items;   // list boxes
    int currentSelection = -1;     // single-selection list boxes; caret item for multiple ones
    ScrollState vscroll, hscroll;  // the window's own bars
    ScrollState control;           // a scroll bar control
    HMENU menu;                    // top-level windows: the menu on the window, 0 when removed
    HMENU lastMenu;                // the menu last put on the window, kept while it is removed
    bool modal = false;            // dialogs run by DialogBox
    bool fixedPitchFont = false;   // dialogs whose FONT names a fixed-pitch face
    std::vector<HWND> children;    // in creation order (tab order)

    bool isButtonOfType(DWORD type) const { return kind == WindowKind::Button && (style & BS_TYPEMASK) == type; }
    bool isRadioButton() const { return isButtonOfType(BS_RADIOBUTTON) || isButtonOfType(BS_AUTORADIOBUTTON); }
    // A multi-line field that takes Enter as a line break rather than giving it to the dialog.
    bool takesEnter() const {
        return kind == WindowKind::Edit && (style & ES_MULTILINE) && (style & ES_WANTRETURN) && !(style & ES_READONLY);
    }
};

// Read access for drivers.
const WindowState* FindWindowState(HWND window);
const MenuState* FindMenuState(HMENU menu);
// Top-level windows and dialogs, bottom first; message boxes are the driver's own.
std::vector<HWND> TopLevelWindows();
// The topmost visible, enabled dialog (modal, or modeless such as a printing dialog), else the
// main (first top-level) window.
HWND ActiveInputWindow();
HWND MainWindow();

// The resources of the running program; set once before WinMain runs.
void SetProgramResources(const ResourceSet* resources);
const ResourceSet& ProgramResources();
