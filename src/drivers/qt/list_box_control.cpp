#include "drivers/qt/list_box_control.h"

#include <functional>

#include <QFontDatabase>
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

// Entries with runs of spaces after their first word are laid out in columns.
bool PaddedIntoColumns(const std::vector<ListItem>& items) {
    for (const ListItem& item : items) {
        std::size_t text = item.text.find_first_not_of(' ');
        if (text != std::string::npos && item.text.find("  ", text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Qt puts the focus frame on a first row nobody selected when the list gains the focus; a list box
// keeps its caret on the selected entry.
class CaretListWidget : public QListWidget {
public:
    CaretListWidget(QWidget* parent, std::function<void()> focused)
        : QListWidget(parent), focused_(std::move(focused)) {}

protected:
    void focusInEvent(QFocusEvent* event) override {
        QListWidget::focusInEvent(event);
        focused_();
    }

private:
    std::function<void()> focused_;
};

}  // namespace

ListBoxControl::ListBoxControl(const WindowState& state, QWidget* parent, InputTracker& input)
    : Control(state.handle, input), list_(new CaretListWidget(parent, [this] {
          if (const WindowState* current = model()) {
              showCaret(*current);
          }
      })) {
    adopt(list_);
    proportionalFont_ = list_->font();
    list_->setSelectionMode(SelectionModeOf(state.style));
    list_->setUniformItemSizes(true);
    QObject::connect(list_, &QListWidget::itemSelectionChanged, list_, [this] {
        const WindowState* current = model();
        std::vector<int> rows = selectedRows();
        if (current && rows != selectedRows(*current)) {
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
    showColumns(state);
    showCaret(state);
    fitWholeRows(state);
}

void ListBoxControl::showCaret(const WindowState& state) {
    if (state.currentSelection >= 0 && state.currentSelection < list_->count()) {
        list_->setCurrentRow(state.currentSelection, QItemSelectionModel::NoUpdate);
        list_->scrollToItem(list_->currentItem());
    } else if (!(state.style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL))) {
        list_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

void ListBoxControl::showColumns(const WindowState& state) {
    QFont font = proportionalFont_;
    if (PaddedIntoColumns(state.items)) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        if (proportionalFont_.pointSizeF() > 0) {
            font.setPointSizeF(proportionalFont_.pointSizeF());
        }
    }
    if (list_->font() != font) {
        list_->setFont(font);
    }
}

// As a list box without LBS_NOINTEGRALHEIGHT: no row is shown cut at the bottom.
void ListBoxControl::fitWholeRows(const WindowState& state) {
    int row = QFontMetrics(list_->font()).height() + 2 * list_->spacing() + 2;
    if (list_->count() > 0) {
        row = list_->sizeHintForRow(0);
    }
    int frame = 2 * list_->frameWidth();
    int height = state.rect.bottom - state.rect.top;
    if (row <= 0 || height <= frame + row) {
        return;
    }
    int rows = (height - frame) / row;
    list_->resize(list_->width(), frame + rows * row);
}
