#include "unicode/unicode_filter.h"

#include <algorithm>

namespace glyphwell {

ViewGroup ViewGroupOf(char32_t codePoint) {
  if (codePoint >= 0x80 && IsEmoji(codePoint)) return ViewGroup::Emoji;
  return static_cast<ViewGroup>(GroupOf(codePoint));
}

bool Admits(const UnicodeFilter& filter, char32_t codePoint) {
  if (filter.block && (codePoint < filter.block->first || codePoint > filter.block->last)) return false;
  return filter.Shows(ViewGroupOf(codePoint));
}

std::vector<char32_t> FilteredCodePoints(const UnicodeFilter& filter) {
  const std::span<const char32_t> assigned = AssignedCodePoints();
  auto first = assigned.begin();
  auto last = assigned.end();
  if (filter.block) {
    first = std::lower_bound(first, last, filter.block->first);
    last = std::upper_bound(first, last, filter.block->last);
  }
  std::vector<char32_t> points;
  if (std::all_of(filter.groups.begin(), filter.groups.end(), [](bool shown) { return shown; })) {
    points.assign(first, last);
    return points;
  }
  for (auto at = first; at != last; ++at) {
    if (filter.Shows(ViewGroupOf(*at))) points.push_back(*at);
  }
  return points;
}

UnicodeFilter Widened(UnicodeFilter filter, char32_t codePoint) {
  if (filter.block && (codePoint < filter.block->first || codePoint > filter.block->last)) filter.block.reset();
  filter.groups[static_cast<std::size_t>(ViewGroupOf(codePoint))] = true;
  return filter;
}

}  // namespace glyphwell
