// The built-in control classes and the operations user input performs on them.
#pragma once

#include <string>
#include <vector>

#include "platform/window_table.h"

LRESULT StaticProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ListBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ScrollBarProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
WindowProcedure ControlProcedure(WindowKind kind);
const char* ControlClassName(WindowKind kind);

// Typed text: cut to the limit, then one EN_CHANGE.
void TypeIntoEdit(HWND edit, const std::string& text);
// A click: automatic buttons change their check, then BN_CLICKED.
void ClickButton(HWND button);
// The user's selection: exactly `items` selected (model only, no notification).
void SelectListItems(HWND list, const std::vector<int>& items);
bool IsMultipleSelection(const WindowState& list);
