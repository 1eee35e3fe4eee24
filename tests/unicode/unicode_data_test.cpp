/*
 * Checks the unicode_data tables against ICU queried one code point at a time. AssignedCodePoints
 * must equal ICU's code points of any category but unassigned, private use and surrogate, and
 * AssignedRanges must be that list in maximal runs. The block table must name each assigned code
 * point's block as ICU does. Smaller tests pin FindBlock's name matching, BlockOf at block edges
 * and in gaps, and GroupOf and IsEmoji against the general category.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "unicode/unicode_data.h"

// Keeps the ICU header to its C API.
#define U_SHOW_CPLUSPLUS_API 0
#include <unicode/uchar.h>

namespace glyphwell {
namespace {

// Controls and noncharacters other than these three categories count as assigned.
bool AssignedByIcu(UChar32 c) {
  const std::int8_t type = u_charType(c);
  return type != U_UNASSIGNED && type != U_PRIVATE_USE_CHAR && type != U_SURROGATE;
}

// The list against ICU asked one code point at a time, which the list itself never does.
TEST(AssignedCodePoints, AreEveryCodePointIcuAssigns) {
  const auto assigned = AssignedCodePoints();
  ASSERT_TRUE(std::is_sorted(assigned.begin(), assigned.end()));
  // at advances in step with the sorted list, so a missing or extra entry fails at the first
  // differing index.
  std::size_t at = 0;
  std::size_t controls = 0;
  for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
    if (!AssignedByIcu(c)) continue;
    ASSERT_LT(at, assigned.size());
    ASSERT_EQ(assigned[at], static_cast<char32_t>(c)) << "at index " << at;
    ++at;
    if (u_charType(c) == U_CONTROL_CHAR) ++controls;
  }
  EXPECT_EQ(at, assigned.size());
  // 65 controls: the 32 C0 ones and the 33 from U+007F to U+009F.
  EXPECT_EQ(controls, 65u);
  UVersionInfo version;
  u_getUnicodeVersion(version);
  // Unicode 15.0 counts 149,186 characters: graphic and format ones. The list adds the controls.
  if (version[0] == 15 && version[1] == 0) {
    EXPECT_EQ(assigned.size() - controls, 149186u);
  }
}

TEST(AssignedRanges, AreTheListInRunsWithGapsBetween) {
  std::vector<char32_t> expanded;
  const auto ranges = AssignedRanges();
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    ASSERT_LE(ranges[i].first, ranges[i].last);
    if (i > 0) {
      // A run must start at least two past the previous end; touching runs would have to be
      // merged.
      ASSERT_GT(ranges[i].first, ranges[i - 1].last + 1);
    }
    for (char32_t c = ranges[i].first; c <= ranges[i].last; ++c) expanded.push_back(c);
  }
  const auto assigned = AssignedCodePoints();
  EXPECT_TRUE(std::equal(expanded.begin(), expanded.end(), assigned.begin(), assigned.end()));
  for (const char32_t c : {U'A', U'\u2603', U'\U0001F600', U'\U000E01EF'}) EXPECT_TRUE(IsAssigned(c));
  // Unassigned, private use, surrogate, noncharacter and out of range respectively.
  for (const char32_t c : {0x0378u, 0xE000u, 0xD800u, 0xFFFFu, 0x110000u}) EXPECT_FALSE(IsAssigned(c));
}

TEST(UnicodeBlocks, CoverEachAssignedCodePointInOrder) {
  const auto blocks = UnicodeBlocks();
  ASSERT_FALSE(blocks.empty());
  EXPECT_EQ(blocks.front().name, "Basic Latin");
  EXPECT_EQ(blocks.front().first, 0u);
  EXPECT_EQ(blocks.front().last, 0x7Fu);
  // Blocks are in order and do not overlap.
  for (std::size_t i = 1; i < blocks.size(); ++i) EXPECT_GT(blocks[i].first, blocks[i - 1].last);
  for (const char32_t c : AssignedCodePoints()) {
    const std::optional<UnicodeBlock> block = BlockOf(c);
    ASSERT_TRUE(block) << std::hex << static_cast<unsigned>(c);
    ASSERT_TRUE(block->first <= c && c <= block->last);
    // ICU's long names use underscores, so "Latin_Extended_A" becomes "Latin Extended A" to match
    // the table.
    std::string icuName = u_getPropertyValueName(UCHAR_BLOCK, ublock_getCode(static_cast<UChar32>(c)), U_LONG_PROPERTY_NAME);
    std::replace(icuName.begin(), icuName.end(), '_', ' ');
    ASSERT_EQ(block->name, icuName);
    // The block BlockOf gives must be one the list holds, matched by its first code point.
    ASSERT_TRUE(std::any_of(blocks.begin(), blocks.end(), [&](const UnicodeBlock& b) { return b.first == block->first; }));
  }
  // Blocks of nothing but private use or surrogates are left out.
  EXPECT_TRUE(std::none_of(blocks.begin(), blocks.end(), [](const UnicodeBlock& b) { return b.name == "Private Use Area"; }));
}

struct BlockCase {
  const char* query;
  const char* name;  // nullptr: no block
  char32_t first;
};

// Case is ignored and '_', '-' and space match each other, but only whole names match: "Arrow"
// finds nothing. Private Use Area is found here though UnicodeBlocks leaves it out.
constexpr BlockCase kBlockCases[] = {
    {"Arrows", "Arrows", 0x2190},
    {"arrows", "Arrows", 0x2190},
    {"latin_extended-a", "Latin Extended A", 0x0100},
    {"LATIN EXTENDED A", "Latin Extended A", 0x0100},
    {"Latin-1 Supplement", "Latin 1 Supplement", 0x0080},
    {"private use area", "Private Use Area", 0xE000},
    {"Arrow", nullptr, 0},
    {"", nullptr, 0},
    {"No Block", nullptr, 0},
};

TEST(FindBlock, MatchesNamesInAnyCaseAndSeparator) {
  for (const BlockCase& c : kBlockCases) {
    const std::optional<UnicodeBlock> block = FindBlock(c.query);
    if (!c.name) {
      EXPECT_FALSE(block) << c.query;
      continue;
    }
    ASSERT_TRUE(block) << c.query;
    EXPECT_EQ(block->name, c.name);
    EXPECT_EQ(block->first, c.first);
  }
}

TEST(BlockOf, GivesTheBlockOfAnyCodePointInOne) {
  EXPECT_EQ(BlockOf(0x2603)->name, "Miscellaneous Symbols");
  EXPECT_EQ(BlockOf(0x1F600)->name, "Emoticons");
  EXPECT_EQ(BlockOf(0xE000)->name, "Private Use Area");
  EXPECT_EQ(BlockOf(0x10FFFF)->name, "Supplementary Private Use Area B");
  // U+2FE0 falls in a gap between two blocks.
  EXPECT_FALSE(BlockOf(0x2FE0));  // between blocks
  EXPECT_FALSE(BlockOf(0x110000));
}

struct GroupCase {
  char32_t codePoint;
  UnicodeGroup group;
  bool emoji;
};

// U+0378 is unassigned and, like controls, joiners and private use, falls to Other. '7' and '#'
// are emoji yet keep their groups.
constexpr GroupCase kGroupCases[] = {
    {U'A', UnicodeGroup::Letter, false},     {0x02B0, UnicodeGroup::Letter, false},   // a modifier letter
    {0x0301, UnicodeGroup::Mark, false},     {0x20DD, UnicodeGroup::Mark, false},     // enclosing
    {U'7', UnicodeGroup::Number, true},      {0x2160, UnicodeGroup::Number, false},   // a Roman numeral
    {U'#', UnicodeGroup::Punctuation, true}, {0x00AB, UnicodeGroup::Punctuation, false},
    {U'+', UnicodeGroup::Symbol, false},     {0x2603, UnicodeGroup::Symbol, true},
    {0x1F600, UnicodeGroup::Symbol, true},   {U' ', UnicodeGroup::Separator, false},
    {0x2029, UnicodeGroup::Separator, false}, {0x0009, UnicodeGroup::Other, false},
    {0x200D, UnicodeGroup::Other, false},    {0xE000, UnicodeGroup::Other, false},
    {0x0378, UnicodeGroup::Other, false},
};

// The group and the emoji flag are checked independently for each case.
TEST(GroupOf, FollowsTheGeneralCategory) {
  for (const GroupCase& c : kGroupCases) {
    EXPECT_EQ(GroupOf(c.codePoint), c.group) << std::hex << static_cast<unsigned>(c.codePoint);
    EXPECT_EQ(IsEmoji(c.codePoint), c.emoji) << std::hex << static_cast<unsigned>(c.codePoint);
  }
}

}  // namespace
}  // namespace glyphwell
