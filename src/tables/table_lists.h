#pragma once

#include "tables/categories.h"
#include "tables/table_kind.h"

class QCheckBox;
class QTreeWidget;
class QWidget;

namespace glyphwell {

class MainWindow;

// Check boxes keep Qt's states; the program speaks of 0 unticked, 1 ticked, 2 grayed. Only a
// grayed box is a three-state box, whose next click ticks it.
int BoxState(const QCheckBox* box);
void SetBoxState(QCheckBox* box, int state);

// A fresh report list with the columns of a table, their headers, alignments and widths.
QTreeWidget* CreateTableList(TableKind table, QWidget* parent);

void FillAsciiRows(QTreeWidget* list, Code first, Code last);
void FillHtmlRows(QTreeWidget* list, Code first, Code last);
void FillKeyRows(QTreeWidget* list, Code first, Code last);

// Hands one range to the table's fill procedure, or marks it in AppState::ExportMarks.
void AddCodeRange(MainWindow& window, TableKind table, Code first, Code last, bool markOnly);
void ClearExportMarks(MainWindow& window);
void RegenerateTable(MainWindow& window, TableKind table, bool markOnly);
void BuildAllTables(MainWindow& window);

// The column shown first: CHAR for the character tables, Constant for the key table.
void MoveSecondColumnFirst(QTreeWidget* list);

}  // namespace glyphwell
