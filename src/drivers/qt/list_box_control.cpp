#include "drivers/qt/list_box_control.h"

#include <QItemSelectionModel>

#include "drivers/qt/qt_text.h"
#include "platform/input.h"

namespace {

QAbstractItemView::SelectionMode SelectionModeOf(DWORD style) {
    if (style & LBS_EXTENDEDSEL) {
        return QAbstractItemView::ExtendedSelection;
    }
    if (style & LBS_MULTIPLESEL) {
        return QAbstractItemView::MultiSelection;
    }
    return QAbstractItemView::SingleSelection;
}

bool SameTexts(const QListWidget& list, const std::vector<ListItem>& items) {
    if (list.count() != static_cast<int>(items.size())) {
        return false;
    }
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->text() != ToQString(items[static_cast<std::size_t>(row)].text)) {
            return false;
        }
    }
    return true;
}

}  // namespace

ListBoxControl::ListBoxControl(const WindowState& state, QWidget* parent, InputTracker& input)
    : Control(state.handle, input), list_(new QListWidget(parent)) {
    adopt(list_);
    list_->setSelectionMode(SelectionModeOf(state.style));
    list_->setUniformItemSizes(true);
    QObject::connect(list_, &QListWidget::itemSelectionChanged, list_, [this] {
        const WindowState* state = model();
        std::vector<int> rows = selectedRows();
        if (state && rows != selectedRows(*state)) {
            post(PostSelection(handle(), rows));
        }
    });
    QObject::connect(list_, &QListWidget::itemDoubleClicked, list_,
                     [this](QListWidgetItem* item) { post(PostDoubleClick(handle(), list_->row(item))); });
}

std::vector<int> ListBoxControl::selectedRows() const {
    std::vector<int> rows;
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->isSelected()) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::vector<int> ListBoxControl::selectedRows(const WindowState& state) {
    std::vector<int> rows;
    bool multiple = state.style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL);
    for (std::size_t row = 0; row < state.items.size(); ++row) {
        bool selected = multiple ? state.items[row].selected : static_cast<int>(row) == state.currentSelection;
        if (selected) {
            rows.push_back(static_cast<int>(row));
        }
    }
    return rows;
}

void ListBoxControl::syncContents(const WindowState& state) {
    if (!SameTexts(*list_, state.items)) {
        list_->clear();
        for (const ListItem& item : state.items) {
            list_->addItem(ToQString(item.text));
        }
    }
    std::vector<int> rows = selectedRows(state);
    if (rows != selectedRows()) {
        list_->clearSelection();
        for (int row : rows) {
            list_->item(row)->setSelected(true);
        }
    }
    if (state.currentSelection >= 0 && state.currentSelection < list_->count()) {
        list_->setCurrentRow(state.currentSelection, QItemSelectionModel::NoUpdate);
        list_->scrollToItem(list_->currentItem());
    }
}
