// A QMenuBar showing a menu of the model: '&' mnemonics, check marks, greyed items, separators.
#pragma once

#include <QMenuBar>

#include "drivers/qt/input_tracker.h"
#include "platform/model.h"

// Makes `bar` show `menu`: in place when only texts, greying and check marks changed, otherwise
// built afresh. A chosen item becomes a menu command to `window`.
void BuildMenuBar(QMenuBar& bar, const MenuState& menu, HWND window, InputTracker& input);
