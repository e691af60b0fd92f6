// A top-level window of the program: menu bar, client area with its surface, its own scroll bars.
#pragma once

#include <QMenuBar>
#include <QScrollBar>

#include "drivers/qt/client_area.h"
#include "drivers/qt/scroll_bar_link.h"
#include "drivers/qt/scroll_keys.h"
#include "drivers/qt/top_level_window.h"

class MainWindowWidget : public TopLevelWindow {
    Q_OBJECT
public:
    MainWindowWidget(HWND handle, WindowSurface& surface, InputTracker& input);
    ~MainWindowWidget() override;

    void syncWindow(const WindowState& state, ModelChange what) override;
    void showDeferred() override;
    int menuBarHeight() const;

protected:
    QWidget* controlArea() override { return client_; }
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void rebuildMenuBar();
    void resizeForClient(const WindowState& state);
    // Tells the program the client size when it differs from what the model holds.
    void reportClientSize();
    void requestScroll(const ScrollRequest& request);
    void scrollByWheel(const QWheelEvent& event, bool sideways);

    QMenuBar* menuBar_;
    ClientArea* client_;
    ScrollBarLink vertical_;
    ScrollBarLink horizontal_;
    WheelSteps wheel_;
    bool minimized_ = false;
    bool menuStale_ = false;          // the model's menu changed since the bar was built
    mutable int menuBarHeight_ = -1;  // measured once per build
};
