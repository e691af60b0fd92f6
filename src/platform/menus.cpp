// Menus loaded from templates: check marks and greying by command anywhere in the popups; a
// menu bar put on or taken off a window changes its client size.
#include <optional>
#include <vector>

#include "platform/menus_internal.h"
#include "platform/resets.h"
#include "platform/window_ops.h"
#include "platform/windows.h"

namespace {
// A handle is the slot's index plus one, so 0 never names a menu. Destroyed menus leave their slot
// empty and it is not used again before ResetMenus, so an old handle finds nothing instead of
// another menu.
std::vector<std::optional<MenuState>> gMenus;

// The pointer holds only until the next LoadMenu, which may move the vector's elements.
MenuState* FindMenu(HMENU menu) {
    if (menu.value == 0 || menu.value > gMenus.size() || !gMenus[menu.value - 1]) return nullptr;
    return &*gMenus[menu.value - 1];
}

// Copies the template with its nested popups, so checking or greying an item changes this menu
// alone and not the template.
MenuItemState ItemFromTemplate(const MenuItemTemplate& item) {
    MenuItemState state{item.text, item.id, item.flags, {}};
    state.children.reserve(item.children.size());
    for (const MenuItemTemplate& child : item.children) state.children.push_back(ItemFromTemplate(child));
    return state;
}

// Searches depth first and answers the first match. Popups and separators are passed over as
// commands, but a popup's children are still searched.
MenuItemState* FindItemIn(std::vector<MenuItemState>& items, UINT id) {
    for (MenuItemState& item : items) {
        if (!(item.flags & (MF_POPUP | MF_SEPARATOR)) && item.id == id) return &item;
        if (MenuItemState* inner = FindItemIn(item.children, id)) return inner;
    }
    return nullptr;
}

MenuItemState* FindItem(HMENU menu, UINT id) {
    MenuState* state = FindMenu(menu);
    return state ? FindItemIn(state->items, id) : nullptr;
}

// Windows that had the menu taken off still count through lastMenu, so their driver hears of
// changes to it too.
void NotifyMenuChanged(HMENU menu) {
    for (HWND window : TopLevelWindows()) {
        const WindowState* state = FindWindowState(window);
        if (state && (state->menu == menu || state->lastMenu == menu)) NotifyDriver(window, ModelChange::Menu);
    }
}

// Sets the bits of `mask` to those of `flags`; answers the previous bits of `mask`.
UINT ChangeItemFlags(HMENU menu, UINT id, UINT mask, UINT flags) {
    MenuItemState* item = FindItem(menu, id);
    if (!item) return MENU_ITEM_MISSING;
    UINT previous = item->flags & mask;
    // Bits outside `mask` survive: clearing MF_CHECKED on an item that is checked and greyed
    // leaves it greyed and answers MF_CHECKED. The driver is told only when a bit really changes.
    UINT next = (item->flags & ~mask) | (flags & mask);
    if (next != item->flags) {
        item->flags = next;
        NotifyMenuChanged(menu);
    }
    return previous;
}
}  // namespace

const MenuState* FindMenuState(HMENU menu) { return FindMenu(menu); }

const MenuItemState* FindMenuItem(HMENU menu, UINT id) { return FindItem(menu, id); }

HMENU LoadMenu(HINSTANCE, const std::string& resourceName) {
    const MenuTemplate* menu = ProgramResources().findMenu(resourceName);
    if (!menu) return HMENU();
    MenuState state;
    state.resourceName = menu->name;
    for (const MenuItemTemplate& item : menu->items) state.items.push_back(ItemFromTemplate(item));
    gMenus.emplace_back(std::move(state));
    // Taken after the menu is added, so the size is already its index plus one.
    HMENU handle(static_cast<std::uint32_t>(gMenus.size()));
    gMenus.back()->handle = handle;
    return handle;
}

HMENU GetMenu(HWND window) {
    const WindowState* state = FindWindowState(window);
    return state ? state->menu : HMENU();
}

// A null `menu` takes the bar off, while lastMenu keeps the old one. Swapping one menu for another
// leaves the client size alone.
BOOL SetMenu(HWND window, HMENU menu) {
    WindowRecord* record = FindWindowRecord(window);
    if (!record || record->state.kind != WindowKind::TopLevel || (menu && !FindMenu(menu))) return FALSE;
    bool hadMenu = bool(record->state.menu);
    record->state.menu = menu;
    if (menu) record->state.lastMenu = menu;
    NotifyDriver(window, ModelChange::Menu);
    if (hadMenu == bool(menu)) return TRUE;
    Driver& driver = CurrentDriver();
    // The outer size stays and the client area gives or takes the difference: if the bar raises
    // the frame's height from 30 to 50, a client height of 400 becomes 380.
    SIZE before = driver.frameExtra(hadMenu);
    SIZE after = driver.frameExtra(bool(menu));
    // A minimized window has its remembered size corrected instead, so it comes back with the
    // right client area.
    if (record->minimized) {
        record->restoredClientSize.cx += before.cx - after.cx;
        record->restoredClientSize.cy += before.cy - after.cy;
        return TRUE;
    }
    // From the client size, not the outer rectangle: a desktop learns its window frame only once the
    // window is on screen, and the window must not shrink by the frame it did not know at creation.
    const SIZE client = record->state.clientSize;
    ChangeClientSize(window, SIZE{client.cx + before.cx - after.cx, client.cy + before.cy - after.cy}, SIZE_RESTORED);
    return TRUE;
}

void DrawMenuBar(HWND window) { NotifyDriver(window, ModelChange::Menu); }

UINT CheckMenuItem(HMENU menu, UINT id, UINT flags) { return ChangeItemFlags(menu, id, MF_CHECKED, flags); }

// Both bits are replaced together, so flags with neither of them enable the item.
UINT EnableMenuItem(HMENU menu, UINT id, UINT flags) {
    return ChangeItemFlags(menu, id, MF_GRAYED | MF_DISABLED, flags);
}

// The last parameter is ignored: the search is by command, so a popup or separator answers
// MENU_ITEM_MISSING.
UINT GetMenuState(HMENU menu, UINT id, UINT) {
    const MenuItemState* item = FindItem(menu, id);
    return item ? item->flags : MENU_ITEM_MISSING;
}

BOOL DestroyMenu(HMENU menu) {
    if (!FindMenu(menu)) return FALSE;
    // The slot is emptied, not erased, because erasing would shift the handles of later menus.
    gMenus[menu.value - 1].reset();
    return TRUE;
}

void ResetMenus() { gMenus.clear(); }
