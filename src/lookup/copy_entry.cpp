/*
 * Copies the selected row of a table list to the clipboard in one of two ways. A numbered copy
 * form builds a Windows-1252 text through SetClipboardText, while a named form builds UTF-8 that
 * goes straight to the Unicode clipboard. Each way returns a CopyOutcome for the status line.
 */
#include "lookup/copy_entry.h"

#include <optional>
#include <string>
#include <vector>

#include "chars/char_forms.h"
#include "lookup/clipboard.h"
#include "lookup/copy_forms.h"
#include "services/utf8_text.h"
#include "tables/ansi_qt.h"
#include "tables/table_list.h"

namespace glyphwell {

CopyOutcome CopySelectedEntry(DesktopServices& services, const TableList* list, int form) {
  if (list == nullptr) return {};
  const TableKind table = list->Rows().Table();
  // A form number outside the table's numbered forms gives an empty outcome, the same as having no
  // selected row.
  if (form < 0 || form >= static_cast<int>(CopyFormNames(table).size())) return {};
  const int row = list->SelectedRow();
  if (row < 0) return {};
  // The copy takes the row's texts as the list shows them, column 1 first.
  const std::vector<std::string> texts = list->Rows().RowTextsAt(row);
  // A form with nothing for this row reports the row as selected but copies nothing and leaves the
  // text empty.
  if (CopyFormHasNothing(table, form, texts)) return {true, {}};
  const std::string text = CopyText(table, form, texts);
  const bool copied = SetClipboardText(services, text);
  return {true, FromAnsi(text), copied};
}

CopyOutcome CopySelectedEntry(DesktopServices& services, const TableList* list, std::string_view namedForm) {
  if (list == nullptr) return {};
  const int row = list->SelectedRow();
  if (row < 0) return {};
  // The named form works from the row's code, not from the texts the list shows.
  const std::optional<std::string> text = RowFormText(list->Rows().Table(), namedForm, list->Rows().CodeAt(row));
  if (!text) return {true, {}};
  const QString unicode = QStringFromUtf8(*text);
  const bool copied = SetClipboardUnicodeText(services, unicode);
  return {true, unicode, copied};
}

}  // namespace glyphwell
