// While a job prints, the printing dialog is the only window that takes input. Afterwards each
// window gets back the enabled state it had, so a modal dialog that printed keeps its owner
// disabled.
#pragma once

// Notes the state of every window of the program and disables them all.
void DisableWindowsForPrinting();
// Gives each window noted then its state again; does nothing a second time.
void RestoreWindowsAfterPrinting();
// A new session: the windows noted are gone.
void ForgetWindowsNotedForPrinting();
