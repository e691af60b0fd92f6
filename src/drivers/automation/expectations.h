// Checking an `expect` line against the window model and the message box on screen.
#pragma once

#include "drivers/automation/message_box_buttons.h"
#include "drivers/automation/model_lookup.h"

// `box` is the message box on screen, nullptr when there is none.
LineOutcome CheckExpectation(const ScriptLine& line, const ShownMessageBox* box);
