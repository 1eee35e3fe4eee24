#include "lookup/copy_entry.h"

#include <QComboBox>
#include <QTreeWidget>

#include <string>
#include <vector>

#include "app/main_window.h"
#include "lookup/clipboard.h"
#include "lookup/copy_forms.h"
#include "tables/ansi_qt.h"

namespace glyphwell {

void CopySelectedEntry(MainWindow& window) {
  const int opened = static_cast<int>(window.State().OpenedTable);
  if (!IsTableKind(opened)) return;
  const TableKind table = window.State().OpenedTable;
  const int index = window.CopyFormBox(table)->currentIndex();
  if (index < 0 || index >= static_cast<int>(CopyFormNames(table).size())) return;
  const QList<QTreeWidgetItem*> selected = window.List(table)->selectedItems();
  if (selected.isEmpty()) return;

  // The copy takes the texts as the list shows them, column 1 first.
  std::vector<std::string> row;
  for (int column = 0; column < selected.first()->columnCount(); ++column) row.push_back(ToAnsi(selected.first()->text(column)));
  SetClipboardText(window.State().Services, CopyText(table, index, row));
}

}  // namespace glyphwell
