/*
 * Shows a modal message box and translates the button pressed into a Windows answer code. The
 * style is split by masks: one part picks the icon, another the list of buttons paired with their
 * codes. ShowMessageBox() uses that list twice, to add the buttons and then to look up the answer.
 */
#include "drivers/qt/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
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
    // A style without an icon also lands here.
    default: return QMessageBox::NoIcon;
    }
}

using Choice = std::pair<QMessageBox::StandardButton, int>;

// Order matters: the first pair becomes the default button. An unlisted type gets OK alone, so the
// list is not empty and front() is valid.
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

// Room for the caption and the title bar's buttons, so the window manager need not cut it.
void MakeRoomForCaption(QMessageBox& box, const QString& caption) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    // Without a grid layout the box keeps its natural width.
    if (!grid) {
        return;
    }
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    int buttons = 4 * QFontMetrics(titleFont).height();
    // With a caption 120 wide, a title font 16 high and a box font 15 high, the width is 120 + 4 *
    // 16 + 2 * 15 = 214.
    int width = QFontMetrics(titleFont).horizontalAdvance(caption) + buttons + 2 * box.fontMetrics().height();
    // A spacer of no height in a new last row, spanning the columns, so it widens the box without
    // adding visible content.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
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
    MakeRoomForCaption(box, ToQString(caption));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const Choice& choice : choices) {
        // The buttons were added above, so button() is not null here and a null clicked matches
        // none of them.
        if (clicked == box.button(choice.first)) {
            return choice.second;
        }
    }
    // Closed without a button: Escape's answer, the cancel button or the only one.
    return choices.size() == 1 ? choices.front().second : IDCANCEL;
}
