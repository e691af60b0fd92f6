// The main window's client area: shows its surface; the report buttons live on it.
#pragma once

#include <QWidget>

#include "drivers/qt/window_surface.h"

class ClientArea : public QWidget {
    Q_OBJECT
public:
    ClientArea(WindowSurface& surface, QWidget* parent);
    ~ClientArea() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WindowSurface& surface_;
};
