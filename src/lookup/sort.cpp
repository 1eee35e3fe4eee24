/*
 * Sorts a table list's rows when a header is clicked and again after the list is rebuilt.
 * SortByHeader asks SortForHeader which column and kind a click really sorts, and returns the sort
 * state to record. ReapplySort turns a recorded state back into a column sort through
 * SortForState. Both end in SortListColumn, which reorders the model's codes by SortedCodes, moves
 * the header's sort indicator and keeps the scroll position. PrepareSortHeader turns the list's
 * own sorting off so that only these functions sort.
 */
#include "lookup/sort.h"

#include <QHeaderView>
#include <QScrollBar>

#include "lookup/numeric_sort.h"
#include "lookup/table_sort.h"
#include "services/desktop_services.h"
#include "services/utf8_text.h"
#include "tables/table_list.h"

namespace glyphwell {

namespace {

// Order 3 gives false and 4 gives true; any other value keeps whatever direction the header
// indicator shows now.
bool SortDescending(const TableList* list, int order) {
  if (order == kSortAscending) return false;
  if (order == kSortDescending) return true;
  return list->header()->sortIndicatorOrder() == Qt::DescendingOrder;  // the order the list last had
}

}  // namespace

void PrepareSortHeader(TableList* list) {
  list->setSortingEnabled(false);
  list->header()->setSectionsClickable(true);
}

std::optional<std::int16_t> SortByHeader(DesktopServices& services, TableList* list, int column) {
  if (list == nullptr) return std::nullopt;
  const std::optional<HeaderSort> sort = SortForHeader(list->Rows().Table(), column);
  if (!sort) return std::nullopt;
  // The sorted column can differ from the clicked one (the Dec column for the ASCII column 3), and
  // it is always ascending, so clicking again repeats the same sort.
  SortListColumn(services, list, sort->sort.column, sort->sort.numeric ? kSortAsNumbers : kSortAsText, kSortAscending);
  return static_cast<std::int16_t>(sort->sortState);
}

void ReapplySort(DesktopServices& services, TableList* list, std::int16_t sortState) {
  if (list == nullptr) return;
  if (const std::optional<ColumnSort> sort = SortForState(list->Rows().Table(), sortState)) {
    SortListColumn(services, list, sort->column, sort->numeric ? kSortAsNumbers : kSortAsText, kSortAscending);
  }
}

bool SortListColumn(DesktopServices& services, TableList* list, int column, int kind, int order) {
  // Any kind other than 0 or 1 sorts nothing yet still reports success.
  if (kind != kSortAsText && kind != kSortAsNumbers) return true;
  const bool descending = SortDescending(list, order);
  TableModel& rows = list->Rows();
  try {
    // The rows move in one step, the selected and current rows with them; the list keeps its
    // scroll position, so a sort asked for by a header click leaves the view where it was.
    const int scrolled = list->verticalScrollBar()->value();
    rows.Reorder(SortedCodes(rows.Table(), rows.Codes(), {column, kind == kSortAsNumbers}, descending));
    // Header sections count from 0 while columns count from 1, so column 1 marks section 0.
    list->header()->setSortIndicator(column - 1, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    list->verticalScrollBar()->setValue(scrolled);
    return true;
  } catch (const NumericCellError& error) {
    // The message joins the error text and its number, as "text (number)", and is modal to the
    // list's window.
    services.ShowMessage(QStringLiteral("%1 (%2)").arg(QStringFromUtf8(error.what())).arg(error.number),
                         MessageIcon::Critical, MessageButtons::Ok, QStringLiteral("ListView Sort module Error"),
                         list->window());
    return false;
  }
}

}  // namespace glyphwell
