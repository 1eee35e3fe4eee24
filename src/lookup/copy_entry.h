#pragma once

#include <QString>

#include <string_view>

namespace glyphwell {

class DesktopServices;
class TableList;

// What a copy of the selected row did, for the status line.
struct CopyOutcome {
  bool rowSelected = false;  // without a selected row nothing happens and nothing is said
  QString text;              // what went to the clipboard; empty when the form has nothing for the row
  bool copied = false;       // the clipboard took the text (a refusal was already told to the user)
};

// Puts the selected row of the list on the clipboard, in the copy form `form` of its table.
CopyOutcome CopySelectedEntry(DesktopServices& services, const TableList* list, int form);
// The same in a form chosen by name ("python"); its text may go beyond Windows-1252.
CopyOutcome CopySelectedEntry(DesktopServices& services, const TableList* list, std::string_view namedForm);

}  // namespace glyphwell
