#pragma once

#include <QString>
#include <QStringList>

#include "tables/table_list.h"

namespace glyphwell {

// The rows of a table's list as the list shows them; columns 0-based.
inline int RowCount(const TableList* list) { return list->Rows().rowCount(); }

inline QString CellText(const TableList* list, int row, int column) {
  return list->Rows().index(row, column).data().toString();
}

inline QString HeaderText(const TableList* list, int column) {
  return list->Rows().headerData(column, Qt::Horizontal).toString();
}

}  // namespace glyphwell
