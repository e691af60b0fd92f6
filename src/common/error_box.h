// A failure the person meets, or input refused: its text in a box captioned "Quorvin ERROR" or
// "Quorvin INPUT ERROR", with the warning icon, task-modal unless a caller's style says otherwise.
#pragma once

#include <string_view>

#include "platform/win_types.h"

constexpr UINT kErrorBoxStyle = MB_ICONEXCLAMATION | MB_TASKMODAL;

void ShowError(std::string_view text, HWND owner = HWND(), UINT style = kErrorBoxStyle);
void ShowInputError(std::string_view text, HWND owner = HWND(), UINT style = kErrorBoxStyle);
