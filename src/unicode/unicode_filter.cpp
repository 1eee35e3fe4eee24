/*
 * Decides which assigned code points the Unicode view lists for a UnicodeFilter and turns that
 * choice into ascending runs. Admits tests one code point against the block, the chosen list and
 * the ticked groups. FilteredRanges walks the chosen list when there is one, returns the assigned
 * runs directly when every group is ticked, and otherwise clips a cached table of one-group runs
 * to the block. Widened loosens a filter just enough to show a given code point.
 */
#include "unicode/unicode_filter.h"

#include <algorithm>

namespace glyphwell {

ViewGroup ViewGroupOf(char32_t codePoint) {
  // ASCII digits, # and * have the Emoji property but keep their category group; the cast needs
  // UnicodeGroup and ViewGroup in the same order.
  if (codePoint >= 0x80 && IsEmoji(codePoint)) return ViewGroup::Emoji;
  return static_cast<ViewGroup>(GroupOf(codePoint));
}

namespace {

bool IsChosen(const UnicodeFilter& filter, char32_t codePoint) {
  // No chosen list admits every code point; the list must be ascending for the binary search.
  return !filter.chosen || std::binary_search(filter.chosen->begin(), filter.chosen->end(), codePoint);
}

}  // namespace

bool Admits(const UnicodeFilter& filter, char32_t codePoint) {
  if (filter.block && (codePoint < filter.block->first || codePoint > filter.block->last)) return false;
  if (!IsChosen(filter, codePoint) || !IsAssigned(codePoint)) return false;
  return filter.Shows(ViewGroupOf(codePoint));
}

bool UnicodeFilter::ShowsEveryGroup() const {
  return std::all_of(groups.begin(), groups.end(), [](bool shown) { return shown; });
}

std::vector<CodePointRange> AssignedRangesIn(const std::optional<UnicodeBlock>& block) {
  std::vector<CodePointRange> ranges;
  for (const CodePointRange& range : AssignedRanges()) {
    if (!block) {
      ranges.push_back(range);
    } else if (range.last >= block->first && range.first <= block->last) {
      // A run partly inside the block is clipped: run 0x10..0x30 with block 0x20..0x2F gives
      // 0x20..0x2F.
      ranges.push_back({std::max(range.first, block->first), std::min(range.last, block->last)});
    }
  }
  return ranges;
}

namespace {

struct GroupRun {
  CodePointRange range;
  ViewGroup group;
};

// Every assigned code point's group, as runs of one group: made once, at the first filter by
// group, so that a box ticked or unticked walks a few thousand runs, not 150,000 code points.
const std::vector<GroupRun>& GroupRuns() {
  static const std::vector<GroupRun> runs = [] {
    std::vector<GroupRun> made;
    for (const CodePointRange& range : AssignedRanges()) {
      for (char32_t c = range.first; c <= range.last; ++c) {
        const ViewGroup group = ViewGroupOf(c);
        // A run is extended only by the very next code point in the same group; a gap between
        // assigned runs always starts a new one.
        if (!made.empty() && made.back().group == group && made.back().range.last + 1 == c) made.back().range.last = c;
        else made.push_back({{c, c}, group});
      }
    }
    made.shrink_to_fit();
    return made;
  }();
  return runs;
}

}  // namespace

std::vector<CodePointRange> FilteredRanges(const UnicodeFilter& filter) {
  std::vector<CodePointRange> ranges;
  if (filter.chosen) {
    for (const char32_t c : *filter.chosen) {
      if (!Admits(filter, c)) continue;
      // Consecutive admitted code points join: chosen 0x41, 0x42, 0x44 give 0x41..0x42 and
      // 0x44..0x44.
      if (!ranges.empty() && ranges.back().last + 1 == c) ranges.back().last = c;
      else ranges.push_back({c, c});
    }
    return ranges;
  }
  if (filter.ShowsEveryGroup()) return AssignedRangesIn(filter.block);
  const char32_t low = filter.block ? filter.block->first : 0;
  const char32_t high = filter.block ? filter.block->last : 0x10FFFF;
  for (const GroupRun& run : GroupRuns()) {
    if (run.range.last < low || run.range.first > high || !filter.Shows(run.group)) continue;
    const CodePointRange clipped{std::max(run.range.first, low), std::min(run.range.last, high)};
    // Runs of different shown groups that touch are joined, so the result has a gap between any
    // two ranges.
    if (!ranges.empty() && ranges.back().last + 1 == clipped.first) ranges.back().last = clipped.last;
    else ranges.push_back(clipped);
  }
  return ranges;
}

UnicodeFilter Widened(UnicodeFilter filter, char32_t codePoint) {
  if (filter.block && (codePoint < filter.block->first || codePoint > filter.block->last)) filter.block.reset();
  // Leaving the chosen list shows every block unless a block is also set.
  if (!IsChosen(filter, codePoint)) filter.chosen.reset();
  filter.groups[static_cast<std::size_t>(ViewGroupOf(codePoint))] = true;
  return filter;
}

}  // namespace glyphwell
