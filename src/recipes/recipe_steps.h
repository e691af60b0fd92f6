// Next and Previous in the recipe editor: the neighbour of the current recipe in alphabetical
// order, without regard to case.
#pragma once

#include <string>

#include "platform/win_types.h"

// The name one place after (forward) or before the current recipe's among all stored names,
// ordered in the editor's hidden list; the current name at either end. False when there is no
// recipe file.
bool StepRecipeName(HWND dialog, bool forward, std::string& name);
