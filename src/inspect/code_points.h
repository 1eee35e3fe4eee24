#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glyphwell {

// A text's code points, found without listing them: their count, how many are flagged, and where
// every `kCodePointStride`-th one starts, so that any one is found by reading at most that many
// UTF-16 units on from there. A surrogate without its partner is a code point of its own (its
// unit's value), so that what was pasted is shown as it is rather than mended.
inline constexpr std::size_t kCodePointStride = 256;

struct CodePointIndex {
  std::size_t count = 0;
  std::size_t flagged = 0;
  std::vector<std::uint32_t> checkpoints;  // in UTF-16 units
};

struct CodePointPlace {
  char32_t value = 0;
  std::uint32_t offset = 0;  // in UTF-16 units
  std::uint32_t length = 0;  // 1, or 2 for a pair
};

CodePointIndex IndexCodePoints(std::u16string_view text);
// The code point numbered `n` (below index.count) of the text that `index` was made from.
CodePointPlace FindCodePoint(std::u16string_view text, const CodePointIndex& index, std::size_t n);

// Where a line too long to lay out in one piece is cut for showing, as the offsets (in UTF-16 units)
// at which the second and later pieces start; none for a line of at most `limit` units. Each piece
// is at most `limit` units; a cut follows a space where one lies in the piece's last eighth, so
// that words stay whole, and never parts a surrogate pair. `limit` is at least 2.
std::vector<std::size_t> FoldOffsets(std::u16string_view line, std::size_t limit);

// "5 code points, 2 flagged"; "1 code point, 0 flagged".
std::string InspectionSummary(std::size_t codePoints, std::size_t flagged);

}  // namespace glyphwell
