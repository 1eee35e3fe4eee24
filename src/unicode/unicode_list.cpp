#include "unicode/unicode_list.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include "unicode/unicode_model.h"

namespace glyphwell {

UnicodeList::UnicodeList(QWidget* parent) : QTableView(parent), rows_(new UnicodeModel(this)) {
  setObjectName("lvwUnicode");
  setAccessibleName(tr("Unicode characters"));
  setModel(rows_);
  // Looks like the tables' lists: whole rows selected, no grid, no row numbers.
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setShowGrid(false);
  setWordWrap(false);
  setTabKeyNavigation(false);
  verticalHeader()->hide();
  // Rows of one height let the list place any of its 150,000 rows without measuring the others.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionsMovable(false);
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  rows_->SetRanges(FilteredRanges(filter_));
  FitColumns();
  connect(this, &QAbstractItemView::doubleClicked, this, &UnicodeList::appendAsked);
}

void UnicodeList::SetFilter(const UnicodeFilter& filter) {
  const std::optional<char32_t> selected = SelectedCodePoint();
  filter_ = filter;
  rows_->SetRanges(FilteredRanges(filter_));
  if (selected && SelectCodePoint(*selected)) return;
  // A reset says nothing of the selection it dropped: the first row takes its place, and the keys
  // start from the top.
  if (rows_->rowCount() > 0) SelectCodePoint(rows_->CodePointAt(0));
}

std::optional<char32_t> UnicodeList::SelectedCodePoint() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  if (selected.isEmpty()) return std::nullopt;
  return rows_->CodePointAt(selected.first().row());
}

bool UnicodeList::SelectCodePoint(char32_t codePoint) {
  const int row = rows_->RowOf(codePoint);
  if (row < 0) return false;
  const QModelIndex index = rows_->index(row, 0);
  setCurrentIndex(index);
  scrollTo(index);
  return true;
}

bool UnicodeList::event(QEvent* event) {
  const bool handled = QTableView::event(event);
  if (event->type() == QEvent::FontChange) FitColumns();
  return handled;
}

void UnicodeList::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
    if (SelectedCodePoint()) emit appendAsked();
    return;
  }
  const std::optional<char32_t> before = SelectedCodePoint();
  QTableView::keyPressEvent(event);
  if (SelectedCodePoint() && SelectedCodePoint() != before) emit keyedOnto();
}

// The keys move through rows, as in the tables' lists: Home and End go to the first and last row,
// Left and Right scroll the columns. A table view would move between cells and scroll the
// character out of sight.
QModelIndex UnicodeList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const int rows = rows_->rowCount();
  if (rows == 0) return {};
  QScrollBar* columns = horizontalScrollBar();
  switch (action) {
    case MoveHome: return rows_->index(0, 0);
    case MoveEnd: return rows_->index(rows - 1, 0);
    case MoveLeft:
    case MoveRight:
      columns->setValue(columns->value() + (action == MoveLeft ? -1 : 1) * columns->singleStep());
      return currentIndex();
    default: return QTableView::moveCursor(action, modifiers).siblingAtColumn(0);
  }
}

// Widths from the font, not from the rows: measuring the rows would name every character.
void UnicodeList::FitColumns() {
  const QFontMetrics metrics = fontMetrics();
  const int margin = 2 * metrics.averageCharWidth();
  verticalHeader()->setDefaultSectionSize(metrics.height() + 4);
  setColumnWidth(UnicodeModel::CharColumn, metrics.horizontalAdvance(QStringLiteral("VS256")) + margin);
  setColumnWidth(UnicodeModel::CodeColumn, metrics.horizontalAdvance(QStringLiteral("U+10FFFF")) + margin);
  setColumnWidth(UnicodeModel::NameColumn,
                 metrics.horizontalAdvance(QStringLiteral("LATIN CAPITAL LETTER A WITH MACRON")) + margin);
}

}  // namespace glyphwell
