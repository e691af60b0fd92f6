// Start-up: every shared table brought to its start state before the main window exists.
#pragma once

void InitSession();
