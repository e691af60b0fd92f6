/*
 * Shows static text as a word-wrapping QLabel, with the alignment fixed at construction and the
 * text set anew by syncContents.
 */
#include "drivers/qt/static_control.h"

#include "drivers/qt/qt_text.h"

namespace {

Qt::Alignment AlignmentOf(DWORD style) {
    // The mask drops the other style bits; a value of 3 falls to the left-aligned default.
    switch (style & 0x3) {
    case SS_CENTER: return Qt::AlignHCenter | Qt::AlignTop;
    case SS_RIGHT: return Qt::AlignRight | Qt::AlignTop;
    default: return Qt::AlignLeft | Qt::AlignTop;
    }
}

}  // namespace

StaticControl::StaticControl(const WindowState& state, QWidget* parent, InputTracker& input)
    : Control(state.handle, input), label_(new QLabel(parent)) {
    adopt(label_);
    label_->setAlignment(AlignmentOf(state.style));
    label_->setWordWrap(true);
    // QLabel would otherwise guess the format and could render text that looks like markup as rich
    // text.
    label_->setTextFormat(Qt::PlainText);
}

void StaticControl::syncContents(const WindowState& state) { label_->setText(ToQString(state.text)); }
