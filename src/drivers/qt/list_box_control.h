// A list box: single selection, or several items with LBS_MULTIPLESEL / LBS_EXTENDEDSEL. Its
// height is a whole number of rows, and entries padded into columns are shown in a fixed-pitch font.
#pragma once

#include <QListWidget>
#include <string>
#include <vector>

#include "drivers/qt/control.h"

class ListBoxControl : public Control {
public:
    ListBoxControl(const WindowState& state, QWidget* parent, InputTracker& input);
    QWidget* widget() override { return list_; }
    void syncContents(const WindowState& state) override;

private:
    std::vector<int> selectedRows() const;
    static std::vector<int> selectedRows(const WindowState& state);
    void showItems(const WindowState& state);
    void showCaret(const WindowState& state);
    void showColumns(const WindowState& state);
    void fitWholeRows(const WindowState& state);

    QListWidget* list_;
    QFont proportionalFont_;
    std::vector<std::string> shown_;  // the texts the list shows, row by row
};
