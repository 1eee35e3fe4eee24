#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glyphwell {

// A text as its code points, each with where it starts in the UTF-16 it came from.
struct CodePoints {
  std::vector<char32_t> values;
  std::vector<std::uint32_t> offsets;  // in UTF-16 units
};

// Every code point of the text in order. A surrogate without its partner stays a code point of its
// own (its unit's value), so that what was pasted is shown as it is rather than mended.
CodePoints DecodeUtf16(std::u16string_view text);

// Where a line too long to lay out in one piece is cut for showing, as the offsets (in UTF-16 units)
// at which the second and later pieces start; none for a line of at most `limit` units. Each piece
// is at most `limit` units; a cut follows a space where one lies in the piece's last eighth, so
// that words stay whole, and never parts a surrogate pair. `limit` is at least 2.
std::vector<std::size_t> FoldOffsets(std::u16string_view line, std::size_t limit);

// "5 code points, 2 flagged"; "1 code point, 0 flagged".
std::string InspectionSummary(std::size_t codePoints, std::size_t flagged);

}  // namespace glyphwell
