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

bool UnicodeFilter::ShowsEveryGroup() const {
  return std::all_of(groups.begin(), groups.end(), [](bool shown) { return shown; });
}

std::span<const char32_t> AssignedIn(const std::optional<UnicodeBlock>& block) {
  const std::span<const char32_t> assigned = AssignedCodePoints();
  if (!block) return assigned;
  const auto first = std::lower_bound(assigned.begin(), assigned.end(), block->first);
  const auto last = std::upper_bound(first, assigned.end(), block->last);
  return {first, last};
}

std::vector<char32_t> FilteredCodePoints(const UnicodeFilter& filter) {
  const std::span<const char32_t> candidates = AssignedIn(filter.block);
  if (filter.ShowsEveryGroup()) return {candidates.begin(), candidates.end()};
  std::vector<char32_t> points;
  for (const char32_t c : candidates) {
    if (filter.Shows(ViewGroupOf(c))) points.push_back(c);
  }
  return points;
}

UnicodeFilter Widened(UnicodeFilter filter, char32_t codePoint) {
  if (filter.block && (codePoint < filter.block->first || codePoint > filter.block->last)) filter.block.reset();
  filter.groups[static_cast<std::size_t>(ViewGroupOf(codePoint))] = true;
  return filter;
}

}  // namespace glyphwell
