#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/table_kind.h"

namespace glyphwell {

// A row of one of the three tables that a query found, and what of it matched.
struct FoundRow {
  TableKind table;
  Code code;
  std::string match;  // "U+00BB", "entity &raquo;", "description: Copyright Sign", ...
};

// Every row of every table, whatever categories a window shows, that the query names: the
// character itself; words of a name (the tables' descriptions, the Unicode name, the HTML entity,
// the key constant), each word the start of a word there; a key by any name of FindKeysByName
// (KEY_ENTER, XK_Return, NumpadEnter, AudioVolumeMute), whole; or any notation of a code: decimal,
// 0xBB, BBh, \xBB, &#187;, &#xBB; (a table's code, or above 255 a code point), U+00BB, \u00BB,
// \u{BB}, \U000000BB (a code point), &raquo;, %C2%BB and UTF-8 bytes C2 BB. Notations ignore case
// and take any number of digits; one without digits or beyond U+10FFFF names nothing. A code
// point names the table row of its Windows-1252 byte. In table order, then by code; each row once.
std::vector<FoundRow> FindRows(std::string_view query);

// The table's name on the command line: "ascii", "html", "keys".
std::string_view TableName(TableKind table);

}  // namespace glyphwell
