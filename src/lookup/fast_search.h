#pragma once

#include "base/table_kind.h"
#include "keys/key_press.h"

class QKeyEvent;
class QString;

namespace glyphwell {

class TableList;

// Selects and scrolls to the row of `list` that holds `code`; true when there is one. With no such
// row nothing ends up selected.
bool SelectCode(TableList* list, Code code);

// The Windows virtual-key code of the key in a key event; 0 for a key that is not searched.
int VirtualKeyOf(const QKeyEvent* event);

// Everything a key event tells of its key, the keysym's name and character from xkbcommon.
KeyPress KeyPressOf(const QKeyEvent* event);

// The Windows-1252 code of a one-character text. A character the code page lacks gets a code
// that no row holds, so searching it finds nothing.
Code SearchCodeOf(const QString& character);

}  // namespace glyphwell
