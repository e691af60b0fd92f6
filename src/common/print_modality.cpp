/*
 * Keeps a list of window states for the length of one print job. DisableWindowsForPrinting fills
 * it before the printing dialog is created, so that dialog is not among the windows disabled.
 */
#include "common/print_modality.h"

#include <vector>

#include "platform/windows.h"

namespace {
struct EnabledState {
    HWND window;
    BOOL enabled = TRUE;
};

std::vector<EnabledState> gBeforePrinting;
}  // namespace

void DisableWindowsForPrinting() {
    gBeforePrinting.clear();
    for (HWND window : GetTaskWindows()) {
        gBeforePrinting.push_back(EnabledState{window, IsWindowEnabled(window)});
    }
    for (const EnabledState& noted : gBeforePrinting) {
        EnableWindow(noted.window, FALSE);
    }
}

void RestoreWindowsAfterPrinting() {
    for (const EnabledState& noted : gBeforePrinting) {
        // A window may have been destroyed while messages were handled during the job.
        if (IsWindow(noted.window)) {
            EnableWindow(noted.window, noted.enabled);
        }
    }
    gBeforePrinting.clear();
}

void ForgetWindowsNotedForPrinting() { gBeforePrinting.clear(); }
