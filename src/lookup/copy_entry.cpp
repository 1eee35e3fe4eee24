#include "lookup/copy_entry.h"

#include <string>
#include <vector>

#include "lookup/clipboard.h"
#include "lookup/copy_forms.h"
#include "tables/table_list.h"

namespace glyphwell {

void CopySelectedEntry(DesktopServices& services, const TableList* list, int form) {
  if (list == nullptr) return;
  const TableKind table = list->Rows().Table();
  if (form < 0 || form >= static_cast<int>(CopyFormNames(table).size())) return;
  const int row = list->SelectedRow();
  if (row < 0) return;
  // The copy takes the row's texts as the list shows them, column 1 first.
  SetClipboardText(services, CopyText(table, form, list->Rows().RowTextsAt(row)));
}

}  // namespace glyphwell
