// Push buttons, radio buttons, check boxes and group boxes. Radio buttons and check boxes do not
// change themselves: the program decides their state after the click.
#pragma once

#include <QAbstractButton>
#include <QGroupBox>

#include "drivers/qt/control.h"

class ButtonControl : public Control {
public:
    ButtonControl(const WindowState& state, QWidget* parent, InputTracker& input);
    QWidget* widget() override { return button_; }
    void syncContents(const WindowState& state) override;

private:
    QAbstractButton* button_;
};

class GroupBoxControl : public Control {
public:
    GroupBoxControl(const WindowState& state, QWidget* parent, InputTracker& input);
    QWidget* widget() override { return box_; }
    void syncContents(const WindowState& state) override;

private:
    QGroupBox* box_;
};
