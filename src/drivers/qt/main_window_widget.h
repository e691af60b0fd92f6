// A top-level window of the program: menu bar, client area with its surface, its own scroll bars.
#pragma once

#include <QMenuBar>
#include <QScrollBar>

#include "drivers/qt/client_area.h"
#include "drivers/qt/scroll_bar_link.h"
#include "drivers/qt/top_level_window.h"

class MainWindowWidget : public TopLevelWindow {
    Q_OBJECT
public:
    MainWindowWidget(HWND handle, WindowSurface& surface, InputTracker& input);
    ~MainWindowWidget() override;

    void syncWindow(const WindowState& state, ModelChange what) override;
    int menuBarHeight() const;

protected:
    QWidget* controlArea() override { return client_; }
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void layOut();
    void resizeForClient(const WindowState& state);
    // Tells the program the client size when it differs from what the model holds.
    void reportClientSize();

    QMenuBar* menuBar_;
    ClientArea* client_;
    ScrollBarLink vertical_;
    ScrollBarLink horizontal_;
    bool minimized_ = false;
};
