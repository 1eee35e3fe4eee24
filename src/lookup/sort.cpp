#include "lookup/sort.h"

#include <QHeaderView>
#include <QScrollBar>

#include "app/main_window.h"
#include "lookup/numeric_sort.h"
#include "lookup/table_sort.h"
#include "tables/table_list.h"

namespace glyphwell {

namespace {

bool SortDescending(const TableList* list, int order) {
  if (order == kSortAscending) return false;
  if (order == kSortDescending) return true;
  return list->header()->sortIndicatorOrder() == Qt::DescendingOrder;  // the order the list last had
}

}  // namespace

void ConnectSortHeader(MainWindow& window, TableList* list) {
  list->setSortingEnabled(false);
  list->header()->setSectionsClickable(true);
  QObject::connect(list->header(), &QHeaderView::sectionClicked, &window,
                   [&window](int logicalIndex) { SortByHeader(window, logicalIndex + 1); });
}

void SortByHeader(MainWindow& window, int column) {
  const int opened = static_cast<int>(window.State().OpenedTable);
  if (!IsTableKind(opened)) return;
  const TableKind table = window.State().OpenedTable;
  const std::optional<HeaderSort> sort = SortForHeader(table, column);
  if (!sort) return;
  window.State().SortState = static_cast<std::int16_t>(sort->sortState);
  SortListColumn(window.State().Services, window.List(table), sort->sort.column, sort->sort.numeric ? kSortAsNumbers : kSortAsText,
                 kSortAscending);
}

void ReapplySort(MainWindow& window, TableKind table) {
  TableList* list = window.List(table);
  if (list == nullptr) return;
  if (const std::optional<ColumnSort> sort = SortForState(table, window.State().SortState)) {
    SortListColumn(window.State().Services, list, sort->column, sort->numeric ? kSortAsNumbers : kSortAsText, kSortAscending);
  }
}

bool SortListColumn(DesktopServices& services, TableList* list, int column, int kind, int order) {
  if (kind != kSortAsText && kind != kSortAsNumbers) return true;
  const bool descending = SortDescending(list, order);
  TableModel& rows = list->Rows();
  try {
    // The rows move in one step, the selected and current rows with them; the list keeps its
    // scroll position, so a sort asked for by a header click leaves the view where it was.
    const int scrolled = list->verticalScrollBar()->value();
    rows.Reorder(SortedCodes(rows.Table(), rows.Codes(), {column, kind == kSortAsNumbers}, descending));
    list->header()->setSortIndicator(column - 1, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    list->verticalScrollBar()->setValue(scrolled);
    return true;
  } catch (const NumericCellError& error) {
    services.ShowMessage(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(error.what())).arg(error.number),
                         MessageIcon::Critical, MessageButtons::Ok, QStringLiteral("ListView Sort module Error"),
                         list->window());
    return false;
  }
}

}  // namespace glyphwell
