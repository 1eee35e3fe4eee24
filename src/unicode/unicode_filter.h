#pragma once

#include <array>
#include <optional>
#include <vector>

#include "unicode/unicode_data.h"

namespace glyphwell {

// The Unicode view's groups: the general-category groups, and the emoji beside them. An emoji
// beyond ASCII is in Emoji alone; the digits, # and *, which have emoji forms too, keep their groups,
// so that each row is in exactly one group and each box hides exactly its rows.
enum class ViewGroup { Letter, Mark, Number, Punctuation, Symbol, Separator, Other, Emoji };
inline constexpr std::size_t kViewGroupCount = 8;
ViewGroup ViewGroupOf(char32_t codePoint);

// Which assigned code points the view lists: those of one block (or all), in the groups ticked.
struct UnicodeFilter {
  std::optional<UnicodeBlock> block;  // none: every block
  // Only these code points (the favourites, ascending) in place of a block.
  std::optional<std::vector<char32_t>> chosen;
  std::array<bool, kViewGroupCount> groups{true, true, true, true, true, true, true, true};

  bool Shows(ViewGroup group) const { return groups[static_cast<std::size_t>(group)]; }
  bool ShowsEveryGroup() const;
};

bool Admits(const UnicodeFilter& filter, char32_t codePoint);
// The runs of assigned code points in the block (in every block for none), ascending.
std::vector<CodePointRange> AssignedRangesIn(const std::optional<UnicodeBlock>& block);
// The runs of assigned code points the filter admits, ascending, with gaps between them.
std::vector<CodePointRange> FilteredRanges(const UnicodeFilter& filter);
// The filter with as little changed as shows the code point: every block if its own is not the
// one chosen (nor is it among the code points chosen), and its group ticked.
UnicodeFilter Widened(UnicodeFilter filter, char32_t codePoint);

}  // namespace glyphwell
