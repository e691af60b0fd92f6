// The platform's message box as a QMessageBox: icon and buttons from the style, the answer as IDOK...
#pragma once

#include <QWidget>
#include <string_view>

#include "platform/win_types.h"

int ShowMessageBox(QWidget* owner, std::string_view text, std::string_view caption, UINT style);
