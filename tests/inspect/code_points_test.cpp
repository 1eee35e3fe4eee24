#include "inspect/code_points.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glyphwell {
namespace {

// Pairs join; a surrogate without its partner, wherever it stands, is kept as it is. Every code
// point is found from the index, past the first stride too, with where it starts and its length.
TEST(CodePointIndex, FindsEveryCodePointAndCountsTheFlagged) {
  struct Case {
    const char* label;
    std::u16string text;
    std::vector<char32_t> values;
    std::vector<std::uint32_t> offsets;
    std::size_t flagged;
  };
  std::vector<Case> cases = {
      {"empty", u"", {}, {}, 0},
      {"BMP only", u"a\u20AC", {U'a', 0x20AC}, {0, 1}, 0},
      {"pair", u"x\U0001F600y", {U'x', 0x1F600, U'y'}, {0, 1, 3}, 0},
      {"highest code point", u"\U0010FFFF", {0x10FFFF}, {0}, 1},
      {"high at the end", std::u16string{u'a', char16_t(0xD83D)}, {U'a', 0xD83D}, {0, 1}, 1},
      {"low alone", std::u16string{char16_t(0xDE00), u'b'}, {0xDE00, U'b'}, {0, 1}, 1},
      {"low before high", std::u16string{char16_t(0xDE00), char16_t(0xD83D)}, {0xDE00, 0xD83D}, {0, 1}, 2},
      {"two highs, then a low: the second pairs",
       std::u16string{char16_t(0xD83D), char16_t(0xD83D), char16_t(0xDE00)},
       {0xD83D, 0x1F600},
       {0, 1},
       1},
      {"high before a letter", std::u16string{char16_t(0xD800), u'z'}, {0xD800, U'z'}, {0, 1}, 1},
      {"invisible ones", u"a\u00A0\u200Bb", {U'a', 0xA0, 0x200B, U'b'}, {0, 1, 2, 3}, 2},
  };
  Case longer{"pairs across several strides", {}, {}, {}, 0};
  for (std::uint32_t i = 0; i < 3 * kCodePointStride; ++i) {
    longer.text += u"a\U0001F600";
    longer.values.insert(longer.values.end(), {U'a', 0x1F600});
    longer.offsets.insert(longer.offsets.end(), {3 * i, 3 * i + 1});
  }
  cases.push_back(longer);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const CodePointIndex index = IndexCodePoints(c.text);
    ASSERT_EQ(index.count, c.values.size());
    EXPECT_EQ(index.flagged, c.flagged);
    for (std::size_t n = 0; n < index.count; ++n) {
      const CodePointPlace place = FindCodePoint(c.text, index, n);
      EXPECT_EQ(place.value, c.values[n]) << n;
      EXPECT_EQ(place.offset, c.offsets[n]) << n;
      EXPECT_EQ(place.length, place.value > 0xFFFF ? 2u : 1u) << n;
    }
  }
}

// Pieces never exceed the limit; a space near the end of a piece is where it ends, a pair is never
// parted, and a line with nowhere good to cut (a stack of accents) is cut all the same.
TEST(FoldOffsets, CutsLongLinesIntoPiecesOfAtMostTheLimit) {
  struct Case {
    const char* label;
    std::u16string line;
    std::size_t limit;
    std::vector<std::size_t> cuts;
  };
  const Case cases[] = {
      {"short", u"abc", 4, {}},
      {"exactly the limit", u"abcd", 4, {}},
      {"empty", u"", 4, {}},
      {"no spaces", std::u16string(10, u'x'), 4, {4, 8}},
      {"a pair across the cut stays whole", u"abc😀def", 4, {3, 7}},
      {"a space in the last eighth ends the piece", std::u16string(14, u'x') + u' ' + std::u16string(10, u'y'), 16, {15}},
      {"a space further back is passed over", std::u16string(10, u'x') + u' ' + std::u16string(14, u'y'), 16, {16}},
      {"accents on one letter", u"e" + std::u16string(10, u'\u0301'), 4, {4, 8}},
      {"pairs only, odd limit", u"😀😀😀", 3, {2, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(FoldOffsets(c.line, c.limit), c.cuts);
  }
}

TEST(InspectionSummary, CountsInWords) {
  EXPECT_EQ(InspectionSummary(0, 0), "0 code points, 0 flagged");
  EXPECT_EQ(InspectionSummary(1, 1), "1 code point, 1 flagged");
  EXPECT_EQ(InspectionSummary(100000, 2), "100000 code points, 2 flagged");
}

}  // namespace
}  // namespace glyphwell
