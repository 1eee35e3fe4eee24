#include "tables/table_lists.h"

#include <QCheckBox>
#include <QFont>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "app/main_window.h"
#include "app/twips.h"
#include "lookup/sort.h"
#include "tables/ansi_qt.h"
#include "tables/cell_delegate.h"
#include "tables/table_data.h"
#include "tables/table_list.h"

namespace glyphwell {

namespace {

struct ColumnSpec {
  const char* header;
  int width;  // pixels at 96 dpi
  bool number = false;  // a code in a number base: widened where the font needs it
};

struct ListSpec {
  const char* name;
  std::array<ColumnSpec, 6> columns;
  int columnCount;
  bool centredSecond;  // the CHAR column
};

constexpr ListSpec kListSpecs[] = {
    {"lvASCII",
     {{{"DEC", 38, true}, {"CHAR", 49}, {"HEX", 38, true}, {"OCT", 38, true}, {"BIN", 80, true}, {"Description", 187}}},
     6,
     true},
    {"lvHTML", {{{"DEC", 38, true}, {"CHAR", 49}, {"HTML", 67}, {"HTML2", 80}, {"Description", 187}}}, 5, true},
    {"lvVK", {{{"DEC", 40, true}, {"Constant", 133}, {"HEX", 40, true}, {"Description", 200}}}, 4, false},
};

const ListSpec& SpecOf(TableKind table) { return kListSpecs[static_cast<int>(table) - 1]; }

// A row's item as the lists show it, made once per table and code: the lists are rebuilt on every
// category change, and a copy of a finished item shares its texts instead of formatting them again.
const QTreeWidgetItem& RowPrototype(TableKind table, Code code) {
  static std::array<std::array<std::unique_ptr<QTreeWidgetItem>, 256>, 3> prototypes;
  std::unique_ptr<QTreeWidgetItem>& prototype =
      prototypes[static_cast<std::size_t>(table) - 1][static_cast<std::size_t>(code)];
  if (!prototype) {
    QStringList texts;
    for (const std::string& text : RowTexts(table, code)) texts.append(FromAnsi(text));
    prototype = std::make_unique<QTreeWidgetItem>(texts);
    if (SpecOf(table).centredSecond) prototype->setTextAlignment(1, Qt::AlignCenter);
  }
  return *prototype;
}

// The documented widths were made for fonts Linux replaces: they are the least widths, and a
// number column widens where the list's font needs more for its header or any of its codes, shown
// or not (the width must not jump with the categories). A shortened name or entity still says
// what it is; a shortened number says nothing.
void FitColumns(QTreeWidget* list, TableKind table) {
  const ListSpec& shape = SpecOf(table);
  const QFontMetricsF metrics(list->font());
  // The text area of a cell: the cell less the style's text margin on either side.
  const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
  for (int c = 0; c < shape.columnCount; ++c) {
    if (!shape.columns[c].number) continue;
    qreal widest = 0;
    for (int code = 0; code < 256; ++code) {
      widest = std::max(widest, metrics.horizontalAdvance(RowPrototype(table, static_cast<Code>(code)).text(c)));
    }
    const int width = std::max({ScaleFrom96Dpi(shape.columns[c].width), list->header()->sectionSizeHint(c),
                                static_cast<int>(std::ceil(widest)) + margins});
    list->setColumnWidth(c, width);
  }
}

void FillRows(QTreeWidget* list, TableKind table, Code first, Code last) {
  QList<QTreeWidgetItem*> items;
  items.reserve(last - first + 1);
  for (int code = first; code <= last; ++code) items.append(RowPrototype(table, static_cast<Code>(code)).clone());
  list->addTopLevelItems(items);
}

}  // namespace

int BoxState(const QCheckBox* box) {
  switch (box->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}

void SetBoxState(QCheckBox* box, int state) {
  box->setCheckState(state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  // Only a grayed box has a third state to click through; once set to 0 or 1 it has two, or its
  // next clicks would pass through grayed again (Qt keeps a box three-state until told otherwise).
  box->setTristate(state == 2);
}

QTreeWidget* CreateTableList(TableKind table, QWidget* parent) {
  const ListSpec& shape = SpecOf(table);
  auto* list = new TableList(parent);
  list->setObjectName(shape.name);
  // The list has no caption of its own, only the tab's; a screen reader needs to say which table.
  switch (table) {
    case TableKind::Ascii: list->setAccessibleName(QObject::tr("ASCII table")); break;
    case TableKind::Html: list->setAccessibleName(QObject::tr("HTML table")); break;
    case TableKind::VirtualKey: list->setAccessibleName(QObject::tr("Virtual key table")); break;
  }
  list->setRootIsDecorated(false);
  list->setItemDelegate(new CellDelegate(list));
  list->setUniformRowHeights(true);
  list->setAllColumnsShowFocus(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // No font of its own yet: the table font comes with the settings, once the window is on screen;
  // loading it here, a family most Linux systems lack, only held the window back.
  // The whole header in one step: each change of a header cell would measure the sections again.
  auto* header = new QTreeWidgetItem();
  for (int c = 0; c < shape.columnCount; ++c) {
    header->setText(c, QString::fromLatin1(shape.columns[c].header));
    header->setTextAlignment(c, (c == 1 && shape.centredSecond) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
  }
  list->setHeaderItem(header);
  for (int c = 0; c < shape.columnCount; ++c) list->setColumnWidth(c, ScaleFrom96Dpi(shape.columns[c].width));
  list->header()->setSectionsMovable(false);
  list->header()->setStretchLastSection(true);
  FitColumns(list, table);
  // A table font chosen or read from the settings, or a new platform font, widens them again.
  QObject::connect(list, &TableList::FontChanged, list, [list, table] { FitColumns(list, table); });
  return list;
}

void FillAsciiRows(QTreeWidget* list, Code first, Code last) { FillRows(list, TableKind::Ascii, first, last); }
void FillHtmlRows(QTreeWidget* list, Code first, Code last) { FillRows(list, TableKind::Html, first, last); }

void FillKeyRows(QTreeWidget* list, Code first, Code last) {
  FillRows(list, TableKind::VirtualKey, first, last);
  MoveSecondColumnFirst(list);
}

void MoveSecondColumnFirst(QTreeWidget* list) {
  QHeaderView* header = list->header();
  header->moveSection(header->visualIndex(1), 0);
}

void AddCodeRange(MainWindow& window, TableKind table, Code first, Code last, bool markOnly) {
  if (markOnly) {
    for (int code = first; code <= last; ++code) window.State().ExportMarks[static_cast<std::size_t>(code)] = -1;
    return;
  }
  switch (table) {
    case TableKind::Ascii: FillAsciiRows(window.lvASCII, first, last); break;
    case TableKind::Html: FillHtmlRows(window.lvHTML, first, last); break;
    case TableKind::VirtualKey: FillKeyRows(window.lvVK, first, last); break;
  }
}

void ClearExportMarks(MainWindow& window) { window.State().ExportMarks.fill(0); }

void RegenerateTable(MainWindow& window, TableKind table, bool markOnly) {
  // White Spaces is shown or hidden once, for the table on show, by whoever asked for the rebuild
  // (a category change, Select All, start-up): showing it here for the ASCII table and hiding it
  // for the HTML one, rebuilt one after the other, laid the options panel out again for nothing.
  QTreeWidget* list = markOnly ? nullptr : window.List(table);
  if (list) list->clear();
  for (const CodeRange& range : TableRanges(table, window.CategoryStates())) {
    AddCodeRange(window, table, range.first, range.last, markOnly);
  }
  if (list) {
    ReapplySort(window, table);
    // A rebuilt list shows its first rows, as an emptied and refilled one does: the old offset
    // outlives the clearing, and the re-sort keeps it, so the list would open on any slice.
    list->scrollToTop();
    list->horizontalScrollBar()->setValue(0);
    emit window.tableRebuilt(table);
  }
}

void BuildAllTables(MainWindow& window) {
  window.State().SortState = 1;
  MoveSecondColumnFirst(window.lvASCII);
  MoveSecondColumnFirst(window.lvHTML);
  for (TableKind table : {TableKind::Html, TableKind::VirtualKey, TableKind::Ascii}) {
    RegenerateTable(window, table, false);
  }
}

}  // namespace glyphwell
