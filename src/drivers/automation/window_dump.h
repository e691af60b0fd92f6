// `dump dialog` and `dump window`. The lines, one fact each:
//
//   dialog NAME "CAPTION"                      the dialog and the resource it was made from
//   message box "CAPTION" "TEXT" BUTTON...     a message box instead, its buttons first one first
//   window "TEXT"                              the main window's text
//   client WIDTH HEIGHT                        its client size
//   (the lines of the inspection "window", when the program registered one)
//   control ID KIND "TEXT" visible|hidden enabled|disabled [checked|unchecked] [focus] [limit N]
//     item #N "TEXT" [selected]                a list box's items, under its control line
//     range MIN MAX position POS               a scroll bar control's state, under its line
//   vscroll MIN MAX POS                        the main window's own bars
//   hscroll MIN MAX POS
//
// KIND is one of static, edit, pushbutton, defpushbutton, checkbox, radiobutton, groupbox,
// button, listbox, scrollbar. Controls come in creation order; checked|unchecked is given for
// check boxes and radio buttons only, limit only for edits with a text limit.
#pragma once

#include <ostream>
#include <string>

#include "drivers/automation/message_box_buttons.h"
#include "platform/model.h"

std::string ControlKindName(const WindowState& control);
// How a diagnostic names a window: dialog NAME "CAPTION", or the main window "TEXT".
std::string DescribeWindow(HWND window);
std::string DescribeMessageBox(const ShownMessageBox& box);

void DumpDialog(std::ostream& out, HWND dialog);
void DumpMessageBox(std::ostream& out, const ShownMessageBox& box);
void DumpMainWindow(std::ostream& out, HWND main);
