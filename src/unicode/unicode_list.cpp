#include "unicode/unicode_list.h"

#include <QEvent>
#include <QHeaderView>

#include "unicode/unicode_model.h"

namespace glyphwell {

UnicodeList::UnicodeList(QWidget* parent) : QTreeView(parent), rows_(new UnicodeModel(this)) {
  setObjectName("lvwUnicode");
  setAccessibleName(tr("Unicode characters"));
  setModel(rows_);
  setRootIsDecorated(false);
  // Rows of one height let the list place any of its 150,000 rows without measuring the others.
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  header()->setSectionsMovable(false);
  header()->setStretchLastSection(true);
  rows_->SetCodePoints(FilteredCodePoints(filter_));
  FitColumns();
}

void UnicodeList::SetFilter(const UnicodeFilter& filter) {
  const std::optional<char32_t> selected = SelectedCodePoint();
  filter_ = filter;
  rows_->SetCodePoints(FilteredCodePoints(filter_));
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
  const bool handled = QTreeView::event(event);
  if (event->type() == QEvent::FontChange) FitColumns();
  return handled;
}

void UnicodeList::keyPressEvent(QKeyEvent* event) {
  const std::optional<char32_t> before = SelectedCodePoint();
  QTreeView::keyPressEvent(event);
  if (SelectedCodePoint() && SelectedCodePoint() != before) emit keyedOnto();
}

// Widths from the font, not from the rows: measuring the rows would name every character.
void UnicodeList::FitColumns() {
  const QFontMetrics metrics = fontMetrics();
  const int margin = 2 * metrics.averageCharWidth();
  setColumnWidth(UnicodeModel::CharColumn, metrics.horizontalAdvance(QStringLiteral("VS256")) + margin);
  setColumnWidth(UnicodeModel::CodeColumn, metrics.horizontalAdvance(QStringLiteral("U+10FFFF")) + margin);
  setColumnWidth(UnicodeModel::NameColumn,
                 metrics.horizontalAdvance(QStringLiteral("LATIN CAPITAL LETTER A WITH MACRON")) + margin);
}

}  // namespace glyphwell
