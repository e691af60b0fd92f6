/*
 * Shows the surface's image and repaints only the areas the surface reports as changed.
 */
#include "drivers/qt/client_area.h"

#include <QPaintEvent>
#include <QPainter>

ClientArea::ClientArea(WindowSurface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
    // Qt no longer clears the background, so paintEvent must cover the whole exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    surface_.setChangeListener([this](const QRect& area) { update(area); });
}

// The listener captures `this`, so it must be gone before the widget is.
ClientArea::~ClientArea() { surface_.setChangeListener(nullptr); }

void ClientArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.drawImage(event->rect().topLeft(), surface_.image(), event->rect());
}
