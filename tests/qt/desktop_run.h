// Runs a program of the platform on the Qt driver under the offscreen platform. Each step runs
// when the program waits for input, one per wait and in order, as a user would act; when the
// steps are used up the active window is closed so that a broken run cannot hang the tests.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>

#include "drivers/qt/qt_driver.h"
#include "platform/input.h"
#include "platform/program.h"
#include "platform/resources.h"

// Made on first use, deleted when the tests end (before the process's own exit handlers run).
QApplication& TestApplication();

inline ResourceSet ParsedResources(const std::string& script) {
    ResourceSet resources;
    std::string error;
    EXPECT_TRUE(ParseResourceScript(script, {}, resources, error)) << error;
    return resources;
}

class DesktopRun {
public:
    DesktopRun() { TestApplication(); }
    ~DesktopRun() { ResetWindowing(); }

    QtDriver& driver() { return driver_; }
    void then(std::function<void()> step) { steps_.push_back(std::move(step)); }

    int run(const ResourceSet& resources, WinMainFunction winMain) {
        QTimer timer;
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] { next(); });
        timer.start();
        return RunProgram(driver_, resources, winMain);
    }

private:
    void next() {
        if (!steps_.empty()) {
            std::function<void()> step = std::move(steps_.front());
            steps_.pop_front();
            step();
            return;
        }
        if (PostClose(ActiveInputWindow()).empty() && !closing_) {
            closing_ = true;
            ADD_FAILURE() << "the program was still running after its last step";
        }
    }

    QtDriver driver_;
    std::deque<std::function<void()>> steps_;
    bool closing_ = false;
};

// A real press and release of the left button in the middle of the widget.
inline void ClickWidget(QWidget* widget, bool twice = false) {
    ASSERT_NE(widget, nullptr);
    QPointF centre = QRectF(widget->rect()).center();
    QPointF global = widget->mapToGlobal(centre);
    auto send = [&](QEvent::Type type) {
        QMouseEvent event(type, centre, global, Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    if (twice) {
        send(QEvent::MouseButtonDblClick);
        send(QEvent::MouseButtonRelease);
    }
}

inline void PressKey(QWidget* widget, int key, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &release);
}

inline void TypeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        PressKey(widget, c.toUpper().unicode(), QString(c));
    }
}
