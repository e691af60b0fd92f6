#include "drivers/qt/message_box.h"

#include <QMessageBox>
#include <utility>
#include <vector>

#include "drivers/qt/qt_text.h"

namespace {

QMessageBox::Icon IconOf(UINT style) {
    switch (style & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

using Choice = std::pair<QMessageBox::StandardButton, int>;

std::vector<Choice> ButtonsOf(UINT style) {
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL: return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default: return {{QMessageBox::Ok, IDOK}};
    }
}

}  // namespace

int ShowMessageBox(QWidget* owner, std::string_view text, std::string_view caption, UINT style) {
    QMessageBox box(IconOf(style), ToQString(caption), ToQString(text), QMessageBox::NoButton, owner);
    std::vector<Choice> choices = ButtonsOf(style);
    for (const Choice& choice : choices) {
        box.addButton(choice.first);
    }
    // As in Windows the first button is the default.
    box.setDefaultButton(choices.front().first);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const Choice& choice : choices) {
        if (clicked == box.button(choice.first)) {
            return choice.second;
        }
    }
    // Closed without a button: Escape's answer, the cancel button or the only one.
    return choices.size() == 1 ? choices.front().second : IDCANCEL;
}
