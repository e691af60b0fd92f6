#include "drivers/qt/edit_controls.h"

#include <algorithm>

#include "drivers/qt/qt_text.h"
#include "platform/input.h"

namespace {

Qt::Alignment AlignmentOf(DWORD style) {
    if (style & ES_RIGHT) {
        return Qt::AlignRight | Qt::AlignVCenter;
    }
    if (style & ES_CENTER) {
        return Qt::AlignHCenter | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QString ToDisplayLines(const std::string& text) {
    return ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Disabled fields hold the plan rows' and ingredients' names: greyed, but still easy to read.
void KeepDisabledTextReadable(QWidget* edit) {
    QPalette palette = edit->palette();
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    // Two parts text to one part background: black on white gives (2 * 0 + 255) / 3 = 85 for each
    // channel.
    const QColor greyed((2 * text.red() + base.red()) / 3, (2 * text.green() + base.green()) / 3,
                        (2 * text.blue() + base.blue()) / 3);
    palette.setColor(QPalette::Disabled, QPalette::Text, greyed);
    edit->setPalette(palette);
}

// Works on a copy, because replace() edits in place: "a\nb" becomes "a\r\nb".
std::string ToModelLines(const QString& text) {
    return ToStdString(QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

}  // namespace

LineEditControl::LineEditControl(const WindowState& state, QWidget* parent, InputTracker& input)
    : Control(state.handle, input), edit_(new QLineEdit(parent)) {
    adopt(edit_);
    edit_->setAlignment(AlignmentOf(state.style));
    edit_->setReadOnly(state.style & ES_READONLY);
    edit_->setFrame(true);
    KeepDisabledTextReadable(edit_);
    QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this](const QString& text) {
        const WindowState* current = model();
        std::string typed = ToStdString(text);
        if (current && current->text != typed) {
            post(PostTyping(handle(), typed));
        }
    });
}

void LineEditControl::syncContents(const WindowState& state) {
    // setMaxLength sets the text again, which drops the selection that a Tab into the field made.
    const int maxLength = state.textLimit > 0 ? state.textLimit : 32767;
    // The limit is set before the text, since setText() cuts to the limit in force.
    if (edit_->maxLength() != maxLength) {
        edit_->setMaxLength(maxLength);
    }
    QString text = ToQString(state.text);
    if (edit_->text() != text) {
        edit_->setText(text);
    }
}

MultiLineEditControl::MultiLineEditControl(const WindowState& state, QWidget* parent, InputTracker& input)
    : Control(state.handle, input), edit_(new QPlainTextEdit(parent)) {
    adopt(edit_);
    edit_->setReadOnly(state.style & ES_READONLY);
    QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_, [this] {
        const WindowState* current = model();
        std::string typed = ToModelLines(edit_->toPlainText());
        if (current && current->text != typed) {
            post(PostTyping(handle(), typed));
        }
    });
}

// Text set again under the caret keeps the caret as far from the end as it was: the model may be
// a keystroke behind a fast typist, and a caret sent back to the start would scatter the next ones.
void MultiLineEditControl::syncContents(const WindowState& state) {
    QString text = ToDisplayLines(state.text);
    const QString shown = edit_->toPlainText();
    if (shown == text) {
        return;
    }
    const int fromEnd = static_cast<int>(shown.size()) - edit_->textCursor().position();
    edit_->setPlainText(text);
    QTextCursor caret = edit_->textCursor();
    caret.setPosition(std::clamp(static_cast<int>(text.size()) - fromEnd, 0, static_cast<int>(text.size())));
    edit_->setTextCursor(caret);
}
