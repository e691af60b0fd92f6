// Numbers and names typed into dialog fields.
#pragma once

#include <string_view>

#include "platform/win_types.h"

// The leading number of the first `maxCharacters` characters of the field, 0 when there is none.
double ReadNumberField(HWND dialog, int id, int maxCharacters);

// A name with a tab, a line break or another control character would list and print as something
// else than was typed: says so ("A `kind` name cannot hold ...", Quorvin INPUT ERROR), puts the focus
// back in the name's field and answers true.
bool RefusedForControlCharacters(HWND dialog, int field, std::string_view name, std::string_view kind);
