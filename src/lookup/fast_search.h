#pragma once

#include "tables/table_kind.h"

class QKeyEvent;
class QString;

namespace glyphwell {

class MainWindow;
class TableList;

// Selects, scrolls to and copies the row of `list` that holds `code`, whatever Copy On Select
// says. With no such row nothing ends up selected and the clipboard keeps what it held.
void FastSearch(MainWindow& window, Code code, TableList* list);

// The search waits for tmrDoIt so that the list has acted on the key first; a later key within
// the delay replaces the earlier one.
void ArmDelayedSearch(MainWindow& window, TableList* list, Code code);

// The Windows virtual-key code of the key in a key event; 0 for a key that is not searched.
int VirtualKeyOf(const QKeyEvent* event);

// The Windows-1252 code of a one-character text. A character the code page lacks gets a code
// that no row holds, so searching it finds nothing.
Code SearchCodeOf(const QString& character);

// The handlers of the two search boxes, the paste button and tmrDoIt.
void ConnectFastSearch(MainWindow& window);

}  // namespace glyphwell
