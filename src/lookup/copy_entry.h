#pragma once

namespace glyphwell {

class MainWindow;

// Puts the selected row of the table on show on the clipboard, in the copy form chosen for that table.
void CopySelectedEntry(MainWindow& window);

}  // namespace glyphwell
