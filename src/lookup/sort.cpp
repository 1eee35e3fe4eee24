#include "lookup/sort.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>

#include <string>
#include <vector>

#include "app/main_window.h"
#include "lookup/numeric_sort.h"

namespace glyphwell {

namespace {

constexpr int kDecColumn = 1;
constexpr int kCharColumn = 2;  // Constant in the key table
constexpr int kHtml2Column = 4;

enum class SortKind { None, ByDec, ByChar, ByDescription, ByHtml2 };

SortKind SortForHeader(TableKind table, int column) {
  switch (table) {
    case TableKind::Ascii:
      if (column == 1 || column == 3 || column == 4 || column == 5) return SortKind::ByDec;
      if (column == 2 || column == 6) return SortKind::ByChar;
      break;
    case TableKind::Html:
      if (column == 1 || column == 3) return SortKind::ByDec;
      if (column == 2 || column == 5) return SortKind::ByChar;
      if (column == 4) return SortKind::ByHtml2;
      break;
    case TableKind::VirtualKey:
      if (column == 1 || column == 3) return SortKind::ByDec;
      if (column == 2) return SortKind::ByChar;
      if (column == 4) return SortKind::ByDescription;
      break;
  }
  return SortKind::None;
}

// The numeric sort leaves a cell reading 0 empty; the character tables show code 0 as "0".
void RestoreNullRowDec(QTreeWidget* list) {
  if (list->topLevelItemCount() == 0) return;
  QTreeWidgetItem* first = list->topLevelItem(0);
  if (first->text(kCharColumn - 1) == QLatin1String("NULL")) first->setText(kDecColumn - 1, QStringLiteral("0"));
}

std::vector<std::string> ColumnTexts(const QTreeWidget* list, int index) {
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(list->topLevelItemCount()));
  for (int row = 0; row < list->topLevelItemCount(); ++row) texts.push_back(list->topLevelItem(row)->text(index).toStdString());
  return texts;
}

bool SortDescending(const QTreeWidget* list, int order) {
  if (order == kSortAscending) return false;
  if (order == kSortDescending) return true;
  return list->header()->sortIndicatorOrder() == Qt::DescendingOrder;  // the order the list last had
}

// Puts the rows in the given order and writes the column's new texts. The rows are out of the
// list while their cells change, so nothing is drawn or announced cell by cell, and they come
// back in one step; the selected and current rows and the scroll position stay as they were.
void ReorderRows(QTreeWidget* list, const std::vector<std::size_t>& order, bool descending, int index,
                 const std::vector<std::string>& texts) {
  const QList<QTreeWidgetItem*> selected = list->selectedItems();
  QTreeWidgetItem* current = list->currentItem();
  const int scrolled = list->verticalScrollBar()->value();
  const QList<QTreeWidgetItem*> rows = list->invisibleRootItem()->takeChildren();
  QList<QTreeWidgetItem*> sorted;
  sorted.reserve(rows.size());
  for (std::size_t row : order) {
    QTreeWidgetItem* item = rows[static_cast<int>(row)];
    const QString text = QString::fromStdString(texts[row]);
    if (item->text(index) != text) item->setText(index, text);
    sorted.append(item);
  }
  list->addTopLevelItems(sorted);
  list->header()->setSortIndicator(index, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
  if (current) list->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
  for (QTreeWidgetItem* item : selected) item->setSelected(true);
  list->verticalScrollBar()->setValue(scrolled);
}

}  // namespace

void ConnectSortHeader(MainWindow& window, QTreeWidget* list) {
  list->setSortingEnabled(false);
  list->header()->setSectionsClickable(true);
  QObject::connect(list->header(), &QHeaderView::sectionClicked, &window,
                   [&window](int logicalIndex) { SortByHeader(window, logicalIndex + 1); });
}

void SortByHeader(MainWindow& window, int column) {
  const int opened = static_cast<int>(window.State().OpenedTable);
  if (!IsTableKind(opened)) return;
  const TableKind table = window.State().OpenedTable;
  QTreeWidget* list = window.List(table);
  switch (SortForHeader(table, column)) {
    case SortKind::None: return;
    case SortKind::ByDec:
      window.State().SortState = 1;
      SortListColumn(window.State().Services, list, kDecColumn, kSortAsNumbers, kSortAscending);
      if (table != TableKind::VirtualKey) RestoreNullRowDec(list);
      return;
    case SortKind::ByChar:
      window.State().SortState = 2;
      SortListColumn(window.State().Services, list, kCharColumn, kSortAsText, kSortAscending);
      return;
    case SortKind::ByDescription:
      window.State().SortState = 2;
      SortListColumn(window.State().Services, list, column, kSortAsText, kSortAscending);
      return;
    case SortKind::ByHtml2:
      window.State().SortState = 3;
      SortListColumn(window.State().Services, list, kHtml2Column, kSortAsText, kSortAscending);
      return;
  }
}

void ReapplySort(MainWindow& window, TableKind table) {
  QTreeWidget* list = window.List(table);
  if (list == nullptr) return;
  switch (window.State().SortState) {
    case 1: SortListColumn(window.State().Services, list, kDecColumn, kSortAsNumbers, kSortAscending); break;
    // The state keeps only that a text column was sorted; the column shown first stands for it.
    case 2: SortListColumn(window.State().Services, list, kCharColumn, kSortAsText, kSortAscending); break;
    case 3:
      if (table == TableKind::Html) SortListColumn(window.State().Services, list, kHtml2Column, kSortAsText, kSortAscending);
      break;
    default: break;
  }
  RestoreNullRowDec(window.lvASCII);
  RestoreNullRowDec(window.lvHTML);
}

bool SortListColumn(DesktopServices& services, QTreeWidget* list, int column, int kind, int order) {
  const int index = column - 1;
  if (kind == kSortAsText) {
    SetListSort(list, order, index);
    return true;
  }
  if (kind != kSortAsNumbers) return true;
  try {
    // The padded texts are what a text sort of the column compares; the unpadded ones are what
    // the cells read afterwards. Both come from the cells as they stand, before anything moves.
    const std::vector<std::string> cells = ColumnTexts(list, index);
    const std::size_t widest = WidestWholePart(cells);
    std::vector<std::string> padded;
    std::vector<std::string> plain;
    padded.reserve(cells.size());
    plain.reserve(cells.size());
    for (const std::string& cell : cells) {
      padded.push_back(PadForNumericSort(cell, widest));
      plain.push_back(UnpadAfterNumericSort(padded.back()));
    }
    const bool descending = SortDescending(list, order);
    ReorderRows(list, NumericSortOrder(padded, descending), descending, index, plain);
    return true;
  } catch (const NumericCellError& error) {
    services.ShowMessage(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(error.what())).arg(error.number),
                         MessageIcon::Critical, MessageButtons::Ok, QStringLiteral("ListView Sort module Error"),
                         list->window());
    return false;
  }
}

void SetListSort(QTreeWidget* list, int order, int key) {
  Qt::SortOrder sortOrder = list->header()->sortIndicatorOrder();
  if (order == kSortAscending) sortOrder = Qt::AscendingOrder;
  if (order == kSortDescending) sortOrder = Qt::DescendingOrder;
  list->sortItems(key, sortOrder);
}

}  // namespace glyphwell
