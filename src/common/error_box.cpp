/*
 * Shows a failure without an owner window; MB_TASKMODAL still blocks the program's other windows.
 */
#include "common/error_box.h"

#include "platform/windows.h"

void ShowError(std::string_view text) { MessageBox(HWND(), text, "Quorvin ERROR", MB_ICONEXCLAMATION | MB_TASKMODAL); }
