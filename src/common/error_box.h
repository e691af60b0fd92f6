// A failure the person meets: its text in a task-modal box captioned "Quorvin ERROR".
#pragma once

#include <string_view>

void ShowError(std::string_view text);
