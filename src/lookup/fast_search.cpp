/*
 * Connects Qt key events and typed text to the codes the tables are searched by. Key events become
 * plain fields for the Qt-free key mapping, and characters become Windows-1252 codes. SelectCode
 * then picks the row that holds a code.
 */
#include "lookup/fast_search.h"

#include <QKeyEvent>

#include <xkbcommon/xkbcommon.h>

#include <array>

#include "lookup/key_map.h"
#include "tables/ansi.h"
#include "tables/table_list.h"

namespace glyphwell {

namespace {

constexpr Code kNoRow = -1;

}  // namespace

bool SelectCode(TableList* list, Code code) {
  // An empty list returns before the selection is cleared.
  if (list == nullptr || list->Rows().rowCount() == 0) return false;
  // Cleared before the lookup, so a miss leaves no earlier row selected.
  list->clearSelection();
  const int row = list->Rows().RowOf(code);
  if (row < 0) return false;
  list->SelectRow(row);
  return true;
}

int VirtualKeyOf(const QKeyEvent* event) {
  KeyEventFields fields;
  fields.key = event->key();
  fields.keypad = event->modifiers().testFlag(Qt::KeypadModifier);
  fields.control = event->modifiers().testFlag(Qt::ControlModifier);
  fields.scanCode = event->nativeScanCode();
  fields.nativeKey = event->nativeVirtualKey();
  fields.release = event->type() == QEvent::KeyRelease;
  fields.autoRepeat = event->isAutoRepeat();
  return VirtualKeyFromEvent(fields);
}

KeyPress KeyPressOf(const QKeyEvent* event) {
  KeyPress press;
  press.vk = VirtualKeyOf(event);
  press.scanCode = event->nativeScanCode();
  press.keysym = event->nativeVirtualKey();
  // A keysym of 0 means the platform gave none, so the name and text stay empty.
  if (press.keysym != 0) {
    std::array<char, 64> buffer{};
    // Only a positive length from xkbcommon is taken as a result.
    if (xkb_keysym_get_name(press.keysym, buffer.data(), buffer.size()) > 0) press.keysymName = buffer.data();
    buffer.fill(0);
    if (xkb_keysym_to_utf8(press.keysym, buffer.data(), buffer.size()) > 0) press.keysymText = buffer.data();
  }
  press.text = event->text().toStdString();
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  press.shift = modifiers.testFlag(Qt::ShiftModifier);
  press.control = modifiers.testFlag(Qt::ControlModifier);
  press.alt = modifiers.testFlag(Qt::AltModifier);
  press.altGraph = modifiers.testFlag(Qt::GroupSwitchModifier);
  press.meta = modifiers.testFlag(Qt::MetaModifier);
  press.keypad = modifiers.testFlag(Qt::KeypadModifier);
  return press;
}

Code SearchCodeOf(const QString& character) {
  const QList<uint> codePoints = character.toUcs4();
  // Empty text or more than one code point gives kNoRow; a surrogate pair counts as one code
  // point.
  if (codePoints.size() != 1) return kNoRow;
  const auto byte = AnsiFromCodePoint(static_cast<char32_t>(codePoints.first()));
  return byte ? static_cast<Code>(*byte) : kNoRow;
}

}  // namespace glyphwell
