// SS_LEFT / SS_CENTER / SS_RIGHT text; a '&' mnemonic moves the focus to the next control.
#pragma once

#include <QLabel>

#include "drivers/qt/control.h"

class StaticControl : public Control {
public:
    StaticControl(const WindowState& state, QWidget* parent, InputTracker& input);
    QWidget* widget() override { return label_; }
    void syncContents(const WindowState& state) override;
    void setBuddy(QWidget* buddy) { label_->setBuddy(buddy); }

private:
    QLabel* label_;
};
