#pragma once

// The emoji and name alias tables that tools/unicode_tables.py writes at build time from Unicode's
// emoji-test.txt and NameAliases.txt. Texts are offsets into kText, UTF-8 without terminators.

#include <cstddef>
#include <cstdint>

namespace glyphwell::unicode_tables {

// A fully-qualified emoji of more than one code point, in code point order.
struct PackedSequence {
  std::uint16_t chars;      // first code point in kSequenceCodePoints
  std::uint8_t charCount;
  std::uint8_t nameLength;
  std::uint32_t name;       // offset in kText
};

enum ExtraNameKind : std::uint8_t { kEmojiName = 0, kAbbreviation = 1, kControl = 2, kAlternate = 3, kFigment = 4 };

// A name a code point goes by besides its Unicode name: the one emoji-test.txt gives a single
// code point's emoji ("grinning squinting face"), or an alias ("ZWSP", "BYTE ORDER MARK").
// In code point order.
struct PackedName {
  char32_t codePoint;
  std::uint32_t name;       // offset in kText
  std::uint8_t nameLength;
  std::uint8_t kind;        // an ExtraNameKind
};

extern const char kText[];
extern const char32_t kSequenceCodePoints[];
extern const PackedSequence kSequences[];
extern const std::size_t kSequenceCount;
extern const PackedName kExtraNames[];
extern const std::size_t kExtraNameCount;

}  // namespace glyphwell::unicode_tables
