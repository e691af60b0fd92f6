/*
 * Keeps a QListWidget in step with the model's list box state and posts the user's choices back.
 * syncContents replaces the rows that differ, then brings selection, font, caret and height in
 * line, in an order where later steps build on earlier ones. In the other direction, selection
 * changes and double clicks become Post* calls, except for a selection the model already holds.
 * shown_ mirrors the texts in the widget and has to change together with its rows, since the next
 * comparison starts from it.
 */
#include "drivers/qt/list_box_control.h"

#include <functional>

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QItemSelectionModel>

#include "drivers/qt/qt_text.h"
#include "platform/input.h"

namespace {

// LBS_EXTENDEDSEL is tested first, so a style carrying both bits gives ExtendedSelection.
QAbstractItemView::SelectionMode SelectionModeOf(DWORD style) {
    if (style & LBS_EXTENDEDSEL) {
        return QAbstractItemView::ExtendedSelection;
    }
    if (style & LBS_MULTIPLESEL) {
        return QAbstractItemView::MultiSelection;
    }
    return QAbstractItemView::SingleSelection;
}

// Entries with runs of spaces after their first word are laid out in columns.
bool PaddedIntoColumns(const std::vector<ListItem>& items) {
    // Indentation does not count, as the search starts at the first character that is no space: "
    // AB" returns false, while "AB  12" has two spaces at index 2 and returns true. One such entry
    // decides for the whole list.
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

    // Typing the first letters of an entry of a list of several choices moves the caret to it and
    // chooses nothing, as a list box does; Space and the mouse choose. Letters typed close together
    // make one prefix; the same letter again goes on to the next entry.
    void keyboardSearch(const QString& typed) override {
        if (selectionMode() != QAbstractItemView::MultiSelection) {
            QListWidget::keyboardSearch(typed);
            return;
        }
        const bool more = typing_.isValid() && typing_.elapsed() < QApplication::keyboardInputInterval();
        prefix_ = more ? prefix_ + typed : typed;
        typing_.start();
        const int rows = count();
        const int from = currentRow();
        // A continued prefix tests the current row first (step 0), as that entry may still match;
        // a new prefix starts one row below and reaches the current row last. With 5 rows and row
        // 3 current, a new prefix tries 4, 0, 1, 2, 3. Without a current row, from is -1 and the
        // search starts at row 0.
        for (int step = more && from >= 0 ? 0 : 1; step <= rows; ++step) {
            const int row = (from + step + rows) % rows;
            if (item(row)->text().startsWith(prefix_, Qt::CaseInsensitive)) {
                setCurrentRow(row, QItemSelectionModel::NoUpdate);
                scrollToItem(item(row));
                return;
            }
        }
    }

protected:
    void focusInEvent(QFocusEvent* event) override {
        QListWidget::focusInEvent(event);
        focused_();
    }

private:
    std::function<void()> focused_;
    QString prefix_;
    QElapsedTimer typing_;
};

}  // namespace

ListBoxControl::ListBoxControl(const WindowState& state, QWidget* parent, InputTracker& input)
    : Control(state.handle, input), list_(new CaretListWidget(parent, [this] {
          if (const WindowState* current = model()) {
              showCaret(*current);
          }
      })) {
    adopt(list_);
    // Taken before showColumns can change the list's font, so that it can go back to this one.
    proportionalFont_ = list_->font();
    list_->setSelectionMode(SelectionModeOf(state.style));
    list_->setUniformItemSizes(true);
    QObject::connect(list_, &QListWidget::itemSelectionChanged, list_, [this] {
        const WindowState* current = model();
        std::vector<int> rows = selectedRows();
        // The signal also comes when syncContents changes the selection; rows equal to the model's
        // are no news and are not posted.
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

// Rows come out in ascending order, as in the widget's overload, so the two vectors compare
// directly. A single-selection list goes by currentSelection and ignores the items' own flags; a
// negative value matches no row and gives an empty result.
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

// Only the rows between the unchanged start and end are replaced, so an entry added or removed
// costs one row, not the whole list.
void ListBoxControl::showItems(const WindowState& state) {
    const std::vector<ListItem>& items = state.items;
    std::size_t same = 0;
    while (same < shown_.size() && same < items.size() && shown_[same] == items[same].text) {
        ++same;
    }
    // Both counts stop short of the rows already matched from the start, so the two ends cannot
    // overlap. Going from A B C D to A C D gives same 1 and sameAtEnd 2, which leaves only B to
    // remove and nothing to add.
    std::size_t sameAtEnd = 0;
    while (sameAtEnd < shown_.size() - same && sameAtEnd < items.size() - same &&
           shown_[shown_.size() - 1 - sameAtEnd] == items[items.size() - 1 - sameAtEnd].text) {
        ++sameAtEnd;
    }
    const auto first = static_cast<int>(same);
    for (std::size_t removed = shown_.size() - same - sameAtEnd; removed > 0; --removed) {
        // takeItem hands the item to the caller, hence the delete. The index stays the same
        // because the rows below move up.
        delete list_->takeItem(first);
    }
    shown_.erase(shown_.begin() + first, shown_.end() - static_cast<std::ptrdiff_t>(sameAtEnd));
    QStringList added;
    std::vector<std::string> addedTexts;
    for (std::size_t row = same; row < items.size() - sameAtEnd; ++row) {
        added.push_back(ToQString(items[row].text));
        addedTexts.push_back(items[row].text);
    }
    if (!added.isEmpty()) {
        list_->insertItems(first, added);
    }
    shown_.insert(shown_.begin() + first, addedTexts.begin(), addedTexts.end());
}

void ListBoxControl::syncContents(const WindowState& state) {
    // The rows go first, since the selected indexes are valid only once the widget has as many
    // rows as the model. The font is set before fitWholeRows, which measures a row in it.
    showItems(state);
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
        // A single-selection list without a selected entry gets no current row; a list of several
        // choices keeps the one it has.
        list_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

void ListBoxControl::showColumns(const WindowState& state) {
    QFont font = proportionalFont_;
    if (PaddedIntoColumns(state.items)) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        // A font sized in pixels reports a point size of -1; the fixed-pitch font then keeps its
        // own size.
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
    // An empty list has no row to measure, so the height is estimated from the font.
    int row = QFontMetrics(list_->font()).height() + 2 * list_->spacing() + 2;
    if (list_->count() > 0) {
        row = list_->sizeHintForRow(0);
    }
    int frame = 2 * list_->frameWidth();
    // Taken from the model and not from the widget, so repeated calls do not shrink the list
    // further. With a height of 100, a frame of 2 and rows of 17, 5 rows fit and the list becomes
    // 87 high.
    int height = state.rect.bottom - state.rect.top;
    if (row <= 0 || height <= frame + row) {
        return;
    }
    int rows = (height - frame) / row;
    list_->resize(list_->width(), frame + rows * row);
}
