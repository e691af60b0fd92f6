// Edit fields: one line (QLineEdit) or ES_MULTILINE (QPlainTextEdit, lines ending CR LF in the model).
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include "drivers/qt/control.h"

class LineEditControl : public Control {
public:
    LineEditControl(const WindowState& state, QWidget* parent, InputTracker& input);
    QWidget* widget() override { return edit_; }
    void syncContents(const WindowState& state) override;

private:
    QLineEdit* edit_;
};

class MultiLineEditControl : public Control {
public:
    MultiLineEditControl(const WindowState& state, QWidget* parent, InputTracker& input);
    QWidget* widget() override { return edit_; }
    void syncContents(const WindowState& state) override;

private:
    QPlainTextEdit* edit_;
};
