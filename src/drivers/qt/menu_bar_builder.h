// A QMenuBar showing a menu of the model: '&' mnemonics, check marks, greyed items, separators.
#pragma once

#include <QMenuBar>

#include "drivers/qt/input_tracker.h"
#include "platform/model.h"

// Replaces what `bar` shows by `menu`; a chosen item becomes a menu command to `window`.
void BuildMenuBar(QMenuBar& bar, const MenuState& menu, HWND window, InputTracker& input);
