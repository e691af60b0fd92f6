/*
 * Draws the title bitmap straight onto the main window and later frees it and has the area erased.
 * gTitleBitmap is owned from ShowTitlePicture until RemoveTitlePicture, and gTitlePictureShown
 * tells whether there is one to free. Showing needs gMainWindow and gInstance set.
 */
#include "shell/title_picture.h"

#include "common/main_window.h"
#include "platform/windows.h"

bool gTitlePictureShown = false;

namespace {
HBITMAP gTitleBitmap;
constexpr int kHalfPictureWidth = 137;
constexpr int kHalfPictureHeight = 61;
constexpr int kCaptionAllowance = 8;
}  // namespace

void ShowTitlePicture() {
    RECT outer;
    GetWindowRect(gMainWindow, &outer);
    gTitleBitmap = LoadBitmap(gInstance, kTitlePictureName);
    // A window of 640 by 480 puts the picture at 183, 171.
    int x = (outer.right - outer.left) / 2 - kHalfPictureWidth;
    int y = (outer.bottom - outer.top) / 2 - kHalfPictureHeight - kCaptionAllowance;
    HDC dc = GetDC(gMainWindow);
    DrawBitmap(dc, gTitleBitmap, x, y);
    ReleaseDC(gMainWindow, dc);
    gTitlePictureShown = true;
}

void RemoveTitlePicture() {
    if (!gTitlePictureShown) {
        return;
    }
    DeleteObject(gTitleBitmap);
    gTitleBitmap = HBITMAP();
    gTitlePictureShown = false;
    InvalidateRect(gMainWindow, nullptr, TRUE);
}

void ResetTitlePicture() {
    gTitlePictureShown = false;
    // Forgets the handle without deleting it.
    gTitleBitmap = HBITMAP();
}

void DrawBitmap(HDC target, HBITMAP bitmap, int x, int y) {
    HDC memory = CreateCompatibleDC(target);
    SelectObject(memory, bitmap);
    SetMapMode(memory, GetMapMode(target));
    SIZE size = GetBitmapSize(bitmap);
    POINT extent{size.cx, size.cy};
    // The bitmap's size is in pixels, while BitBlt takes logical units of the mapping mode.
    DPtoLP(target, &extent, 1);
    POINT origin{0, 0};
    DPtoLP(memory, &origin, 1);
    BitBlt(target, x, y, extent.x, extent.y, memory, origin.x, origin.y, SRCCOPY);
    DeleteDC(memory);
}
