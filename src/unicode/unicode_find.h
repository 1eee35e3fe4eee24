#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glyphwell {

// A character or an emoji sequence that a query found.
struct UnicodeFound {
  std::u32string chars;   // one code point, or an emoji sequence's code points
  std::string name;       // "SNOWMAN", or the sequence's name "woman technologist"
  std::string match;      // what matched, for the find's records: "name", "alias: ZWSP", "U+2603", ...
  bool sequence = false;
};

// What the query names in all of Unicode beyond the three tables (code points above U+00FF, and
// the fully-qualified emoji sequences): the whole name first, then names whose words begin with
// the query's words, then the rest, in code point order within each; at most `limit`.
//
// A query names: the character or sequence itself; any notation of a code point (those of
// ParseCodeNotation, and an HTML reference such as &rarr;); or, in words, any case and any order,
// each query word the start of a word, the Unicode name (rule-made names of ideographs included),
// a name alias (ZWSP, BYTE ORDER MARK), the name emoji-test.txt gives an emoji ("grinning
// squinting face") or an emoji sequence's name ("flag: Germany"). Letters are matched without
// their accents. One letter alone names no words. "Whole name" is the name's words in order;
// "begins" is the name's first words starting with the query's, in order.
//
// The names index is built at the first search by words and kept for the program's life.
std::vector<UnicodeFound> FindUnicode(std::string_view query, std::size_t limit = SIZE_MAX);

// A fully-qualified emoji of more than one code point and its name, as emoji-test.txt gives them.
struct EmojiSequence {
  std::u32string_view chars;
  std::string_view name;
};

// Every one, in code point order; made on the first call from the table generated at build time.
std::span<const EmojiSequence> EmojiSequences();

// The name of a fully-qualified emoji sequence given exactly; none for anything else.
std::optional<std::string_view> SequenceName(std::u32string_view chars);

}  // namespace glyphwell
