// Registered window classes: the program's own and the built-in control classes.
#pragma once

#include <string_view>

#include "platform/model.h"
#include "platform/win_types.h"

struct WindowClass {
    WNDCLASS info;
    WindowKind kind = WindowKind::TopLevel;
};

// Case-insensitive; nullptr when not registered.
const WindowClass* FindWindowClass(std::string_view name);
