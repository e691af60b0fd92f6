// Checking an `expect` line against the window model and the message box on screen.
#pragma once

#include "drivers/automation/message_box_buttons.h"
#include "drivers/automation/model_lookup.h"

// `box` is the message box on screen, nullptr when there is none; `mainMenu` the main window's
// menu, also while it is removed from the window.
LineOutcome CheckExpectation(const ScriptLine& line, const ShownMessageBox* box, HMENU mainMenu);
