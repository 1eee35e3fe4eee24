#pragma once

namespace glyphwell {

class DesktopServices;
class TableList;

// Puts the selected row of the list on the clipboard, in the copy form `form` of its table.
void CopySelectedEntry(DesktopServices& services, const TableList* list, int form);

}  // namespace glyphwell
