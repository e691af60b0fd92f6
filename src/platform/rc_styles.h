// The style constants a resource script may name.
#pragma once

#include <string_view>

#include "platform/win_types.h"

// False when `name` is not a style constant; names are matched as written (upper case).
bool LookUpStyleName(std::string_view name, DWORD& value);
