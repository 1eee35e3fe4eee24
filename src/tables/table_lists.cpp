#include "tables/table_lists.h"

#include <QCheckBox>
#include <QFont>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "services/twips.h"
#include "tables/ansi_qt.h"
#include "tables/table_data.h"
#include "tables/table_list.h"

namespace glyphwell {

namespace {

struct ColumnShape {
  int width;            // pixels at 96 dpi
  bool number = false;  // a code in a number base: widened where the font needs it
};

struct ListShape {
  const char* name;
  std::array<ColumnShape, 6> columns;
  int columnCount;
};

constexpr ListShape kListShapes[] = {
    {"lvASCII", {{{38, true}, {49}, {38, true}, {38, true}, {80, true}, {187}}}, 6},
    {"lvHTML", {{{38, true}, {49}, {67}, {80}, {187}}}, 5},
    {"lvVK", {{{40, true}, {133}, {40, true}, {200}}}, 4},
};

const ListShape& ShapeOf(TableKind table) { return kListShapes[static_cast<int>(table) - 1]; }

// The widths in pixels were made for fonts Linux replaces: they are the least widths, and a
// number column widens where the list's font needs more for its header or any of its codes, shown
// or not (the width must not jump with the categories). A shortened name or entity still says
// what it is; a shortened number says nothing.
void FitColumns(TableList* list, TableKind table) {
  const ListShape& shape = ShapeOf(table);
  const QFontMetricsF metrics(list->font());
  // The text area of a cell: the cell less the style's text margin on either side.
  const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
  std::array<qreal, 6> widest{};
  for (int code = 0; code < 256; ++code) {
    const std::vector<std::string> texts = RowTexts(table, static_cast<Code>(code));
    for (int c = 0; c < shape.columnCount; ++c) {
      if (shape.columns[c].number) widest[c] = std::max(widest[c], metrics.horizontalAdvance(FromAnsi(texts[c])));
    }
  }
  for (int c = 0; c < shape.columnCount; ++c) {
    if (!shape.columns[c].number) continue;
    const int width = std::max({ScaleFrom96Dpi(shape.columns[c].width), list->header()->sectionSizeHint(c),
                                static_cast<int>(std::ceil(widest[c])) + margins});
    list->setColumnWidth(c, width);
  }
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

TableList* CreateTableList(TableKind table, QWidget* parent) {
  const ListShape& shape = ShapeOf(table);
  auto* list = new TableList(table, parent);
  list->setObjectName(shape.name);
  // The list has no caption of its own, only the tab's; a screen reader needs to say which table.
  switch (table) {
    case TableKind::Ascii: list->setAccessibleName(QObject::tr("ASCII table")); break;
    case TableKind::Html: list->setAccessibleName(QObject::tr("HTML table")); break;
    case TableKind::VirtualKey: list->setAccessibleName(QObject::tr("Virtual key table")); break;
  }
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setAllColumnsShowFocus(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // No font of its own yet: the table font comes with the settings, once the window is on screen;
  // loading it here, a family most Linux systems lack, only held the window back.
  for (int c = 0; c < shape.columnCount; ++c) list->setColumnWidth(c, ScaleFrom96Dpi(shape.columns[c].width));
  QHeaderView* header = list->header();
  header->setSectionsMovable(false);
  header->setStretchLastSection(true);
  header->moveSection(header->visualIndex(1), 0);
  // Measured once the list has its font: start-up always gives it the stored table font, so a
  // measurement with the inherited font here would only be thrown away. A table font chosen later,
  // or a new platform font, measures them again.
  QObject::connect(list, &TableList::FontChanged, list, [list, table] { FitColumns(list, table); });
  return list;
}

}  // namespace glyphwell
