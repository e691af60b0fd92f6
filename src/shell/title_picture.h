// The title picture drawn in the middle of the main window until the first command.
#pragma once

#include "platform/win_types.h"

constexpr const char* kTitlePictureName = "Quorvin";

extern bool gTitlePictureShown;

void ShowTitlePicture();
// Deletes the picture's bitmap and erases the client area, if the picture is still up.
void RemoveTitlePicture();
// Not shown, with no bitmap: the windows of an earlier run are gone.
void ResetTitlePicture();
void DrawBitmap(HDC target, HBITMAP bitmap, int x, int y);
