// Turning an input line of a script into the user's input (input.h).
#pragma once

#include "drivers/automation/model_lookup.h"

// Posts the input, or answers why the line cannot be carried out now (nothing is posted then).
LineOutcome DeliverInput(const ScriptLine& line);
