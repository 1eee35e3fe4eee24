#pragma once

#include "tables/categories.h"
#include "base/table_kind.h"

class QCheckBox;
class QWidget;

namespace glyphwell {

class TableList;

// Check boxes keep Qt's states; the program speaks of 0 unticked, 1 ticked, 2 grayed. Only a
// grayed box is a three-state box, whose next click ticks it.
int BoxState(const QCheckBox* box);
void SetBoxState(QCheckBox* box, int state);

// A fresh, empty report list with the columns of a table, their headers, alignments and widths;
// the second column (CHAR, or Constant in the key table) is shown first.
TableList* CreateTableList(TableKind table, QWidget* parent);

}  // namespace glyphwell
