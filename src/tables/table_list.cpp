/*
 * Shows one table's rows in a tree view and selects them by row number. The view also announces
 * font changes, so that column widths can be measured again.
 */
#include "tables/table_list.h"

#include <QEvent>

namespace glyphwell {

TableList::TableList(TableKind table, QWidget* parent) : QTreeView(parent), rows_(new TableModel(table, this)) {
  setModel(rows_);
}

int TableList::SelectedRow() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.first().row();
}

void TableList::SelectRow(int row) {
  const QModelIndex index = rows_->index(row, 0);
  setCurrentIndex(index);
  scrollTo(index);
}

// The base handler runs first, so listeners of FontChanged measure with the new font already
// applied.
bool TableList::event(QEvent* event) {
  const bool handled = QTreeView::event(event);
  if (event->type() == QEvent::FontChange) emit FontChanged();
  return handled;
}

}  // namespace glyphwell
