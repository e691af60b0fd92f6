#include "drivers/qt/button_controls.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "drivers/qt/client_area.h"
#include "drivers/qt/qt_text.h"
#include "platform/input.h"

namespace {

QAbstractButton* MakeButton(DWORD style, QWidget* parent) {
    switch (style & BS_TYPEMASK) {
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: {
        auto* radio = new QRadioButton(parent);
        radio->setAutoExclusive(false);
        return radio;
    }
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX: return new QCheckBox(parent);
    default: {
        auto* push = new QPushButton(parent);
        push->setAutoDefault(false);
        push->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        return push;
    }
    }
}

}  // namespace

ButtonControl::ButtonControl(const WindowState& state, QWidget* parent, InputTracker& input)
    : Control(state.handle, input), button_(MakeButton(state.style, parent)) {
    adopt(button_);
    // On a window's client area, what the program draws there passes under a button, not over it.
    if (qobject_cast<ClientArea*>(parent) && button_->isCheckable()) {
        QPalette palette = button_->palette();
        palette.setColor(QPalette::Window, Qt::white);
        button_->setPalette(palette);
        button_->setAutoFillBackground(true);
    }
    QObject::connect(button_, &QAbstractButton::clicked, button_, [this] {
        if (const WindowState* current = model()) {
            QSignalBlocker blocker(button_);
            button_->setChecked(current->check != 0);
        }
        post(PostClick(handle()));
    });
}

void ButtonControl::syncContents(const WindowState& state) {
    button_->setText(ToQString(state.text));
    if (button_->isCheckable()) {
        button_->setChecked(state.check != 0);
        // The desktop's mark is wider than Windows' was: the text keeps its room to the right.
        int needed = button_->sizeHint().width();
        if (needed > button_->width()) {
            button_->resize(needed, button_->height());
        }
    }
}

GroupBoxControl::GroupBoxControl(const WindowState& state, QWidget* parent, InputTracker& input)
    : Control(state.handle, input), box_(new QGroupBox(parent)) {
    adopt(box_);
    box_->setFocusPolicy(Qt::NoFocus);
    // A frame behind its buttons, not their parent.
    box_->lower();
}

// As in Windows the frame runs through the middle of the title's line, title or not, so the
// buttons placed just below the box's top stay clear of it.
void GroupBoxControl::syncContents(const WindowState& state) {
    box_->setTitle(ToQString(state.text));
    if (state.text.empty()) {
        int half = box_->fontMetrics().height() / 2;
        box_->setGeometry(box_->geometry().adjusted(0, half, 0, 0));
    }
}
