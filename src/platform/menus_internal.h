// Menu items by command, for the platform's own checks of menu input.
#pragma once

#include "platform/model.h"

// The item with command `id` anywhere in the menu's popups; nullptr when absent.
const MenuItemState* FindMenuItem(HMENU menu, UINT id);
