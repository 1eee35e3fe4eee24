#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <vector>

#include "chars/char_facts.h"
#include "base/table_kind.h"

namespace glyphwell {

// A form of a code point for today's languages, chosen and stored by its key.
struct CharForm {
  std::string_view key;      // "python": what the settings file stores
  std::string_view caption;  // "Python escape": what a list shows
};

// In list order: U+ notation, UTF-8 bytes, hexadecimal with 0x, HTML references, URL form, and the
// string escape of each language.
std::span<const CharForm> CharForms();

// The form's text for the code point; nothing where the form has none for it (a NUL in CSS) or
// the key is unknown.
std::optional<std::string> CharFormText(std::string_view key, const CharFacts& facts);
std::optional<std::string> CharFormText(std::string_view key, char32_t codePoint);

// The forms a table's copy list offers after its own: every form but the character (the table
// has that already) for the character tables; for the key table the hexadecimal number, then the
// key's W3C code value, evdev name and keysym name (KeyForms).
std::vector<CharForm> RowForms(TableKind table);

// A row's text in one of RowForms: "hex" is the row's code ("0x80" for the euro sign's row, as
// the HEX column says 80), a key form the key's (KeyFormText), every other form that of the row's
// character.
std::optional<std::string> RowFormText(TableKind table, std::string_view key, Code code);

}  // namespace glyphwell
