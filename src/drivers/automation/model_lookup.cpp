/*
 * Looks up controls, list items and menu items by the number, text or position that a script
 * gives. Searches go in model order and the first match wins; a miss is a null handle, -1 or
 * nullptr, which the caller must test.
 */
#include "drivers/automation/model_lookup.h"

#include "drivers/automation/script_words.h"

namespace {
const MenuItemState* FindIn(const std::vector<MenuItemState>& items, UINT id) {
    for (const MenuItemState& item : items) {
        // A popup is searched depth first but is never a match itself, even when its id is equal.
        if (item.flags & MF_POPUP) {
            if (const MenuItemState* found = FindIn(item.children, id)) return found;
        } else if (!(item.flags & MF_SEPARATOR) && item.id == id) {
            return &item;
        }
    }
    return nullptr;
}
}  // namespace

bool IsDialog(HWND window) {
    const WindowState* state = FindWindowState(window);
    return state && state->kind == WindowKind::Dialog;
}

HWND FindControl(HWND parent, int id) {
    const WindowState* state = FindWindowState(parent);
    if (!state) return HWND();
    // Only direct children are searched, not their children.
    for (HWND child : state->children) {
        const WindowState* control = FindWindowState(child);
        if (control && control->id == id) return child;
    }
    return HWND();
}

int FindListItem(const WindowState& list, const ItemRef& item) {
    int count = static_cast<int>(list.items.size());
    // A position of 0 or more takes precedence over the text: with 3 items, #2 is found and #3
    // gives -1.
    if (item.position >= 0) return item.position < count ? item.position : -1;
    for (int i = 0; i < count; ++i) {
        if (list.items[i].text == item.text) return i;
    }
    return -1;
}

std::string DescribeItem(const ItemRef& item) {
    return item.position >= 0 ? "#" + std::to_string(item.position) : QuoteScriptWord(item.text);
}

const MenuItemState* FindMenuItem(const MenuState& menu, UINT id) { return FindIn(menu.items, id); }
