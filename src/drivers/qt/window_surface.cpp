/*
 * Keeps a window's drawing in a QImage that grows but does not shrink, and draws on it through one
 * QPainter made on demand. Growing the image, beginning a paint and ending one all drop that
 * painter; the next painter() call makes a new one with the current paint area as its clip.
 * Changed rectangles go to the listener, if one is set.
 */
#include "drivers/qt/window_surface.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/model.h"

// Starts at one pixel because a QPainter cannot begin on a null image.
WindowSurface::WindowSurface(HWND window) : window_(window), image_(1, 1, QImage::Format_RGB32) {
    image_.fill(Qt::white);
}

WindowSurface::~WindowSurface() = default;

void WindowSurface::ensureSize(const QSize& size) {
    if (size.width() <= image_.width() && size.height() <= image_.height()) {
        return;
    }
    // The painter must be gone before its device image_ is replaced below.
    painter_.reset();
    // Each side grows on its own: a 300x200 picture asked for 200x400 becomes 300x400, with the
    // old pixels at the top left.
    QImage grown(std::max(size.width(), image_.width()), std::max(size.height(), image_.height()),
                 QImage::Format_RGB32);
    grown.fill(Qt::white);
    QPainter(&grown).drawImage(0, 0, image_);
    image_ = std::move(grown);
}

QPainter* WindowSurface::painter() {
    // Runs before the painter_ test because ensureSize may drop the painter.
    if (const WindowState* state = FindWindowState(window_)) {
        ensureSize(QSize(state->clientSize.cx, state->clientSize.cy));
    }
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        if (paintArea_.isValid()) {
            painter_->setClipRect(paintArea_);
        }
    }
    return painter_.get();
}

void WindowSurface::changed(const QRect& area) {
    if (listener_) {
        listener_(area);
    }
}

void WindowSurface::scroll(const RECT& area, const RECT& clip, int dx, int dy) {
    QRect source = ToQRect(area);
    // Copied out first, because the source and its shifted target can overlap in the same image.
    QImage moved = image_.copy(source);
    QPainter* p = painter();
    p->save();
    p->setClipRect(source.intersected(ToQRect(clip)));
    p->drawImage(source.topLeft() + QPoint(dx, dy), moved);
    p->restore();
    changed(source);
}

void WindowSurface::beginPaint(const RECT& area, bool erase) {
    painter_.reset();
    // Set before painter() is called, which takes its clip from here.
    paintArea_ = ToQRect(area);
    if (erase) {
        painter()->fillRect(paintArea_, Qt::white);
        changed(paintArea_);
    }
}

void WindowSurface::endPaint() {
    painter_.reset();
    paintArea_ = QRect();
}

int WindowSurface::deviceCaps(int index) {
    QScreen* screen = QGuiApplication::primaryScreen();
    QSize size = screen ? screen->size() : QSize(1024, 768);
    switch (index) {
    case HORZRES: return size.width();
    case VERTRES: return size.height();
    case LOGPIXELSX: return screen ? qRound(screen->logicalDotsPerInchX()) : 96;
    case LOGPIXELSY: return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
    default: return 0;
    }
}
