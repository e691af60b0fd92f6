// Finding what a script line names in the window model.
#pragma once

#include <string>

#include "drivers/automation/script.h"
#include "platform/model.h"

// The outcome of one script line: carried out, or the run stops with `exitCode` (1 an
// expectation failed, 2 the line cannot be carried out).
struct LineOutcome {
    int exitCode = 0;
    std::string message;
    bool carriedOut() const { return exitCode == 0; }
};
inline LineOutcome CarriedOut() { return {}; }
inline LineOutcome ExpectationFailed(std::string message) { return {1, std::move(message)}; }
inline LineOutcome CannotCarryOut(std::string message) { return {2, std::move(message)}; }

bool IsDialog(HWND window);
// A child control of `parent` by number; 0 when there is none.
HWND FindControl(HWND parent, int id);
// An item of a list box, -1 when there is none.
int FindListItem(const WindowState& list, const ItemRef& item);
std::string DescribeItem(const ItemRef& item);
// A command item anywhere in the menu's popups; nullptr when there is none.
const MenuItemState* FindMenuItem(const MenuState& menu, UINT id);
