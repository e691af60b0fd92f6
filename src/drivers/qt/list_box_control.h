// A list box: single selection, or several items with LBS_MULTIPLESEL / LBS_EXTENDEDSEL.
#pragma once

#include <QListWidget>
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

    QListWidget* list_;
};
