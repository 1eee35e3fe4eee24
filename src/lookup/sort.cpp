#include "lookup/sort.h"

#include <QApplication>
#include <QHeaderView>
#include <QTreeWidget>

#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/messages.h"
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

void SetColumnTexts(QTreeWidget* list, int index, const std::vector<std::string>& texts) {
  for (int row = 0; row < list->topLevelItemCount(); ++row) {
    list->topLevelItem(row)->setText(index, QString::fromStdString(texts[static_cast<std::size_t>(row)]));
  }
}

std::vector<std::string> ColumnTexts(const QTreeWidget* list, int index) {
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(list->topLevelItemCount()));
  for (int row = 0; row < list->topLevelItemCount(); ++row) texts.push_back(list->topLevelItem(row)->text(index).toStdString());
  return texts;
}

// Hides a list while every cell is rewritten, so nothing is drawn cell by cell. Hiding a focused
// widget hands its focus on; it comes back with the list.
class HiddenWhileSorting {
 public:
  explicit HiddenWhileSorting(QWidget* list)
      : list_(list), wasHidden_(list->isHidden()), hadFocus_(list->hasFocus()) {
    list_->hide();
  }
  ~HiddenWhileSorting() {
    if (wasHidden_) return;
    list_->show();
    if (hadFocus_) list_->setFocus();
  }
  HiddenWhileSorting(const HiddenWhileSorting&) = delete;
  HiddenWhileSorting& operator=(const HiddenWhileSorting&) = delete;

 private:
  QWidget* list_;
  bool wasHidden_;
  bool hadFocus_;
};

}  // namespace

void ConnectSortHeaders(MainWindow& window) {
  for (TableKind table : {TableKind::Ascii, TableKind::Html, TableKind::VirtualKey}) {
    QTreeWidget* list = window.List(table);
    list->setSortingEnabled(false);
    list->header()->setSectionsClickable(true);
    QObject::connect(list->header(), &QHeaderView::sectionClicked, &window,
                     [&window](int logicalIndex) { SortByHeader(window, logicalIndex + 1); });
  }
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
      SortListColumn(list, kDecColumn, kSortAsNumbers, kSortAscending);
      if (table != TableKind::VirtualKey) RestoreNullRowDec(list);
      return;
    case SortKind::ByChar:
      window.State().SortState = 2;
      SortListColumn(list, kCharColumn, kSortAsText, kSortAscending);
      return;
    case SortKind::ByDescription:
      window.State().SortState = 2;
      SortListColumn(list, column, kSortAsText, kSortAscending);
      return;
    case SortKind::ByHtml2:
      window.State().SortState = 3;
      SortListColumn(list, kHtml2Column, kSortAsText, kSortAscending);
      return;
  }
}

void ReapplySort(MainWindow& window, TableKind table) {
  QTreeWidget* list = window.List(table);
  if (list == nullptr) return;
  switch (window.State().SortState) {
    case 1: SortListColumn(list, kDecColumn, kSortAsNumbers, kSortAscending); break;
    // The state keeps only that a text column was sorted; the column shown first stands for it.
    case 2: SortListColumn(list, kCharColumn, kSortAsText, kSortAscending); break;
    case 3:
      if (table == TableKind::Html) SortListColumn(list, kHtml2Column, kSortAsText, kSortAscending);
      break;
    default: break;
  }
  RestoreNullRowDec(window.lvASCII);
  RestoreNullRowDec(window.lvHTML);
}

bool SortListColumn(QTreeWidget* list, int column, int kind, int order) {
  const int index = column - 1;
  if (kind == kSortAsText) {
    SetListSort(list, order, index);
    return true;
  }
  if (kind != kSortAsNumbers) return true;
  try {
    const std::vector<std::string> cells = ColumnTexts(list, index);
    const std::size_t widest = WidestWholePart(cells);
    const HiddenWhileSorting hidden(list);
    std::vector<std::string> padded;
    padded.reserve(cells.size());
    for (const std::string& cell : cells) padded.push_back(PadForNumericSort(cell, widest));
    SetColumnTexts(list, index, padded);
    SetListSort(list, order, index);
    std::vector<std::string> plain;
    plain.reserve(cells.size());
    for (const std::string& cell : ColumnTexts(list, index)) plain.push_back(UnpadAfterNumericSort(cell));
    SetColumnTexts(list, index, plain);
    return true;
  } catch (const NumericCellError& error) {
    ShowMessage(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(error.what())).arg(error.number), MessageIcon::Critical,
                MessageButtons::Ok, QStringLiteral("ListView Sort module Error"), list->window());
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
