// The persistent client-area picture of a top-level window: what the program drew stays until it
// draws over it, as on a display that keeps its pixels.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>
#include <memory>

#include "drivers/qt/painter_canvas.h"
#include "platform/driver.h"

class WindowSurface : public PainterCanvas<Canvas> {
public:
    explicit WindowSurface(HWND window);
    ~WindowSurface() override;

    const QImage& image() const { return image_; }
    // Called with the area that changed, so the widget showing the surface repaints it.
    void setChangeListener(std::function<void(const QRect&)> listener) { listener_ = std::move(listener); }
    // Grows the picture to at least this size; new pixels are white.
    void ensureSize(const QSize& size);

    void scroll(const RECT& area, const RECT& clip, int dx, int dy) override;
    void beginPaint(const RECT& area, bool erase) override;
    void endPaint() override;
    int deviceCaps(int index) override;

protected:
    QPainter* painter() override;
    QPaintDevice* device() override { return &image_; }
    void changed(const QRect& area) override;

private:
    HWND window_;
    QImage image_;
    std::unique_ptr<QPainter> painter_;
    std::function<void(const QRect&)> listener_;
    QRect paintArea_;  // while painting: drawing is clipped to it, as to an update region
};
