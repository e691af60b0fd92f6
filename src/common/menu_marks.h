// Check marks and greying of runs of main menu items that belong together.
#pragma once

#include "platform/win_types.h"

// Unchecks the items first to last, then checks `checked`.
void CheckOneMenuItem(UINT first, UINT last, UINT checked);
// `state` is MF_ENABLED or MF_GRAYED.
void SetMenuItemsState(UINT first, UINT last, UINT state);
