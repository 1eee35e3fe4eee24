#include "lookup/copy_entry.h"

#include <QComboBox>

#include <string>
#include <vector>

#include "app/main_window.h"
#include "lookup/clipboard.h"
#include "lookup/copy_forms.h"
#include "tables/table_list.h"

namespace glyphwell {

void CopySelectedEntry(MainWindow& window) {
  const int opened = static_cast<int>(window.State().OpenedTable);
  if (!IsTableKind(opened)) return;
  const TableKind table = window.State().OpenedTable;
  const int index = window.CopyFormBox(table)->currentIndex();
  if (index < 0 || index >= static_cast<int>(CopyFormNames(table).size())) return;
  const TableList* list = window.List(table);
  const int row = list->SelectedRow();
  if (row < 0) return;
  // The copy takes the row's texts as the list shows them, column 1 first.
  SetClipboardText(window.State().Services, CopyText(table, index, list->Rows().RowTextsAt(row)));
}

}  // namespace glyphwell
