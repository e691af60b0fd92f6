// Each part of the platform empties its own state for ResetWindowing.
#pragma once

void ResetMessageQueue();
void ResetPendingInput();
void ResetFocus();
void ResetPainting();
void ResetMenus();
void ResetGdi();
void ResetCursor();
void ResetDeviceContexts();
