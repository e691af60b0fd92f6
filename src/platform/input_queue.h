// User input travels through the posted queue as a private message; dispatching it performs it.
#pragma once

#include "platform/win_types.h"

constexpr UINT WM_PLATFORM_INPUT = 0x03F0;

inline bool IsInputMessage(const MSG& msg) { return msg.message == WM_PLATFORM_INPUT; }
void PerformInput(const MSG& msg);
