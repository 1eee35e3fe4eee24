#include <gtest/gtest.h>

#include <algorithm>

#include "unicode/unicode_filter.h"

namespace glyphwell {
namespace {

UnicodeFilter Only(std::initializer_list<ViewGroup> groups, const char* block = nullptr) {
  UnicodeFilter filter;
  filter.groups.fill(false);
  for (const ViewGroup group : groups) filter.groups[static_cast<std::size_t>(group)] = true;
  if (block) filter.block = FindBlock(block);
  return filter;
}

// The runs a filter gives are exactly the assigned code points it admits, whichever way they are made.
TEST(FilteredRanges, AreTheAssignedCodePointsTheFilterAdmits) {
  const UnicodeFilter filters[] = {
      UnicodeFilter{},
      Only({ViewGroup::Emoji}),
      Only({ViewGroup::Letter, ViewGroup::Mark}, "Devanagari"),
      Only({ViewGroup::Number, ViewGroup::Separator, ViewGroup::Other}),
      Only({}, "Arrows"),
      [] {
        UnicodeFilter favourites = Only({ViewGroup::Symbol, ViewGroup::Emoji});
        favourites.chosen = std::vector<char32_t>{U'A', 0x2190, 0x2191, 0x2603, 0x0378, 0xE000};
        return favourites;
      }(),
  };
  for (const UnicodeFilter& filter : filters) {
    std::vector<char32_t> expected;
    for (const char32_t c : AssignedCodePoints()) {
      if (Admits(filter, c)) expected.push_back(c);
    }
    std::vector<char32_t> listed;
    const std::vector<CodePointRange> ranges = FilteredRanges(filter);
    for (std::size_t i = 0; i < ranges.size(); ++i) {
      if (i > 0) {
        EXPECT_GT(ranges[i].first, ranges[i - 1].last + 1);
      }
      for (char32_t c = ranges[i].first; c <= ranges[i].last; ++c) listed.push_back(c);
    }
    EXPECT_EQ(listed, expected);
  }
}

struct GroupCase {
  char32_t codePoint;
  ViewGroup group;
};

// An emoji beyond ASCII is in Emoji alone; the keycap bases keep their groups.
constexpr GroupCase kGroupCases[] = {
    {0x1F600, ViewGroup::Emoji}, {0x00A9, ViewGroup::Emoji}, {0x203C, ViewGroup::Emoji},
    {U'7', ViewGroup::Number},   {U'#', ViewGroup::Punctuation}, {U'*', ViewGroup::Punctuation},
    {0x2190, ViewGroup::Symbol}, {0x200D, ViewGroup::Other},
};

TEST(ViewGroupOf, PutsEachCodePointInOneGroup) {
  for (const GroupCase& c : kGroupCases) EXPECT_EQ(ViewGroupOf(c.codePoint), c.group) << std::hex << static_cast<unsigned>(c.codePoint);
}

TEST(Widened, ShowsTheCodePointChangingLeast) {
  const UnicodeFilter arrowsLetters = Only({ViewGroup::Letter}, "Arrows");
  // Another block's symbol: every block, and the symbols too; the rest stays as it was.
  const UnicodeFilter forAll = Widened(arrowsLetters, 0x2200);
  EXPECT_FALSE(forAll.block);
  EXPECT_TRUE(forAll.Shows(ViewGroup::Symbol));
  EXPECT_TRUE(forAll.Shows(ViewGroup::Letter));
  EXPECT_FALSE(forAll.Shows(ViewGroup::Emoji));
  EXPECT_TRUE(Admits(forAll, 0x2200));
  // A favourite keeps the favourites; another character leaves them for every block.
  UnicodeFilter favourites;
  favourites.chosen = std::vector<char32_t>{0x2190, 0x2603};
  EXPECT_TRUE(Widened(favourites, 0x2603).chosen);
  EXPECT_FALSE(Widened(favourites, U'A').chosen);
  // A symbol of the block chosen keeps the block.
  const UnicodeFilter arrow = Widened(arrowsLetters, 0x2192);
  ASSERT_TRUE(arrow.block);
  EXPECT_EQ(arrow.block->name, "Arrows");
  EXPECT_TRUE(Admits(arrow, 0x2192));
}

}  // namespace
}  // namespace glyphwell
