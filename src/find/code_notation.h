#pragma once

#include <optional>
#include <string_view>

namespace glyphwell {

// What a notation of a code names.
struct NamedCode {
  char32_t value;
  bool codePoint;  // written as a code point (U+0080, \u0080, %C2%80), so no table's code 128
};

// The code a query writes down, ignoring case, with any number of digits: decimal, 0xBB, BBh, \xBB,
// &#187;, &#xBB; (a table's code, or above 255 a code point), U+00BB, \u00BB, \u{BB}, \U000000BB,
// the UTF-16 surrogate pair \uD83D\uDE00 (a code point), %C2%BB and UTF-8 bytes C2 BB (exactly one
// code point). Nothing for a value beyond U+10FFFF, a pair that is none, or text that is no
// notation. The query comes without surrounding blanks.
std::optional<NamedCode> ParseCodeNotation(std::string_view query);

// Whether the query starts as a notation does, so that one naming nothing is not read as words.
bool LooksLikeCodeNotation(std::string_view query);

// The one code point of UTF-8 text; nothing when the text is not exactly one valid code point.
std::optional<char32_t> SingleCodePoint(std::string_view text);

}  // namespace glyphwell
