// Numbers typed into dialog fields.
#pragma once

#include "platform/win_types.h"

// The leading number of the first `maxCharacters` characters of the field, 0 when there is none.
double ReadNumberField(HWND dialog, int id, int maxCharacters);
