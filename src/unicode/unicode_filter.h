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
  std::array<bool, kViewGroupCount> groups{true, true, true, true, true, true, true, true};

  bool Shows(ViewGroup group) const { return groups[static_cast<std::size_t>(group)]; }
  bool ShowsEveryGroup() const;
};

bool Admits(const UnicodeFilter& filter, char32_t codePoint);
// The assigned code points of the block (of every block for none), ascending: a part of
// AssignedCodePoints, no copy.
std::span<const char32_t> AssignedIn(const std::optional<UnicodeBlock>& block);
// The assigned code points the filter admits, ascending.
std::vector<char32_t> FilteredCodePoints(const UnicodeFilter& filter);
// The filter with as little changed as shows the code point: every block if its own is not the
// one chosen, and its group ticked.
UnicodeFilter Widened(UnicodeFilter filter, char32_t codePoint);

}  // namespace glyphwell
