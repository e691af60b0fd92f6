// Invalid areas, WM_PAINT, paint and window device contexts, scrolling of pixels.
#include <algorithm>
#include <vector>

#include "platform/device_context.h"
#include "platform/painting_internal.h"
#include "platform/resets.h"
#include "platform/window_table.h"
#include "platform/windows.h"

namespace {
// Windows waiting for WM_PAINT, in the order they became invalid. A window is added only when its
// `invalid` flag turns on, so it is not listed twice.
std::vector<HWND> gPendingPaint;

RECT ClientArea(const WindowRecord& record) {
    return RECT{0, 0, record.state.clientSize.cx, record.state.clientSize.cy};
}

// Rectangles that do not meet give left beyond right or top beyond bottom, which IsEmpty
// recognises.
RECT Intersection(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

// The smallest rectangle around both, gaps included: (0,0,10,10) and (20,20,30,30) give
// (0,0,30,30).
RECT Union(const RECT& a, const RECT& b) {
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

bool IsEmpty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

bool Contains(const RECT& outer, const RECT& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

// The erase request goes with the area, so it does not carry over to the next invalid one.
void Validate(WindowRecord& record) {
    if (!record.invalid) return;
    record.invalid = false;
    record.erase = false;
    ForgetPaint(record.state.handle);
}

// Child windows have no surface of their own here; they share that of their top-level window.
Canvas& SurfaceOf(HWND window) { return CurrentDriver().windowSurface(TopLevelOf(window)); }
}  // namespace

// A null `rect` means the whole client area, and anything outside it is cut off. Further calls
// widen the one stored rectangle, and once any call asks for erasing, it stays asked until the
// window is validated.
void InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
    WindowRecord* record = FindWindowRecord(window);
    if (!record) return;
    RECT area = rect ? Intersection(*rect, ClientArea(*record)) : ClientArea(*record);
    if (IsEmpty(area)) return;
    if (record->invalid) {
        record->invalidRect = Union(record->invalidRect, area);
    } else {
        record->invalid = true;
        record->invalidRect = area;
        gPendingPaint.push_back(window);
    }
    if (erase) record->erase = true;
}

// All or nothing: a rectangle that covers just part of the invalid area changes nothing.
void ValidateRect(HWND window, const RECT* rect) {
    WindowRecord* record = FindWindowRecord(window);
    if (!record) return;
    if (!rect || Contains(*rect, record->invalidRect)) Validate(*record);
}

// Paints at once, without waiting for the message loop; a window that is hidden or minimized stays
// pending.
void UpdateWindow(HWND window) {
    const WindowRecord* record = FindWindowRecord(window);
    if (record && record->invalid && !record->minimized && IsWindowVisible(window)) SendMessage(window, WM_PAINT, 0, 0);
}

// Windows that cannot be seen now are passed over but keep their place, so they are painted once
// shown or restored.
HWND NextWindowToPaint(HWND filter) {
    for (HWND window : gPendingPaint) {
        const WindowRecord* record = FindWindowRecord(window);
        if (record && !record->minimized && IsWindowVisible(window) && (!filter || IsWithin(window, filter)))
            return window;
    }
    return HWND();
}

void ForgetPaint(HWND window) {
    gPendingPaint.erase(std::remove(gPendingPaint.begin(), gPendingPaint.end(), window), gPendingPaint.end());
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
    WindowRecord* record = FindWindowRecord(window);
    if (!record || !paint) return HDC();
    // Area and erase flag are read before Validate clears the flag. Validating here is what stops
    // the message loop from producing WM_PAINT for this window again.
    RECT area = record->invalid ? record->invalidRect : RECT{};
    bool erase = record->erase;
    Validate(*record);
    Canvas& canvas = SurfaceOf(window);
    paint->hdc = NewDeviceContext(DeviceContext::Kind::Window, window, &canvas);
    paint->rcPaint = area;
    // The platform has the background erased by the surface itself.
    paint->fErase = FALSE;
    canvas.beginPaint(area, erase);
    return paint->hdc;
}

void EndPaint(HWND, const PAINTSTRUCT* paint) {
    if (!paint) return;
    if (DeviceContext* dc = FindDeviceContext(paint->hdc)) {
        dc->canvas->endPaint();
        FreeDeviceContext(paint->hdc);
    }
}

// Leaves the invalid area as it is, so drawing through this context does not cancel a pending
// WM_PAINT.
HDC GetDC(HWND window) {
    if (!IsWindow(window)) return HDC();
    return NewDeviceContext(DeviceContext::Kind::Window, window, &SurfaceOf(window));
}

int ReleaseDC(HWND, HDC dc) {
    if (!FindDeviceContext(dc)) return 0;
    FreeDeviceContext(dc);
    return 1;
}

// Moves the pixels already drawn and invalidates the strips they uncover. When both dx and dy are
// nonzero the two strips are joined by Union, so the whole scrolled area ends up invalid.
void ScrollWindow(HWND window, int dx, int dy, const RECT* scrollRect, const RECT* clipRect) {
    const WindowRecord* record = FindWindowRecord(window);
    if (!record) return;
    RECT client = ClientArea(*record);
    RECT area = scrollRect ? *scrollRect : client;
    RECT clip = clipRect ? *clipRect : client;
    SurfaceOf(window).scroll(area, clip, dx, dy);
    RECT bounds = Intersection(area, clip);
    if (dy < 0) {
        // With bounds from 0 to 100, dy -30 uncovers 70 to 100. A dy of -150 would start above the
        // bounds, so the limit makes it the whole area; the other three strips are limited
        // likewise.
        RECT strip{bounds.left, std::max(bounds.top, bounds.bottom + dy), bounds.right, bounds.bottom};
        InvalidateRect(window, &strip, TRUE);
    } else if (dy > 0) {
        RECT strip{bounds.left, bounds.top, bounds.right, std::min(bounds.bottom, bounds.top + dy)};
        InvalidateRect(window, &strip, TRUE);
    }
    if (dx < 0) {
        RECT strip{std::max(bounds.left, bounds.right + dx), bounds.top, bounds.right, bounds.bottom};
        InvalidateRect(window, &strip, TRUE);
    } else if (dx > 0) {
        RECT strip{bounds.left, bounds.top, std::min(bounds.right, bounds.left + dx), bounds.bottom};
        InvalidateRect(window, &strip, TRUE);
    }
}

// The windows' own `invalid` flags are untouched, and InvalidateRect does not list a window whose
// flag is already on, so this belongs to a reset that drops the windows too.
void ResetPainting() { gPendingPaint.clear(); }
