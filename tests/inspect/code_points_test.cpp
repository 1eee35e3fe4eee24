#include "inspect/code_points.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glyphwell {
namespace {

// Pairs join; a surrogate without its partner, wherever it stands, is kept as it is.
TEST(DecodeUtf16, OneCodePointPerCharacterAndPerLoneSurrogate) {
  struct Case {
    const char* label;
    std::u16string text;
    std::vector<char32_t> values;
    std::vector<std::uint32_t> offsets;
  };
  const Case cases[] = {
      {"empty", u"", {}, {}},
      {"BMP only", u"a\u20AC", {U'a', 0x20AC}, {0, 1}},
      {"pair", u"x\U0001F600y", {U'x', 0x1F600, U'y'}, {0, 1, 3}},
      {"highest code point", u"\U0010FFFF", {0x10FFFF}, {0}},
      {"high at the end", std::u16string{u'a', char16_t(0xD83D)}, {U'a', 0xD83D}, {0, 1}},
      {"low alone", std::u16string{char16_t(0xDE00), u'b'}, {0xDE00, U'b'}, {0, 1}},
      {"low before high", std::u16string{char16_t(0xDE00), char16_t(0xD83D)}, {0xDE00, 0xD83D}, {0, 1}},
      {"two highs, then a low: the second pairs",
       std::u16string{char16_t(0xD83D), char16_t(0xD83D), char16_t(0xDE00)},
       {0xD83D, 0x1F600},
       {0, 1}},
      {"high before a letter", std::u16string{char16_t(0xD800), u'z'}, {0xD800, U'z'}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const CodePoints points = DecodeUtf16(c.text);
    EXPECT_EQ(points.values, c.values);
    EXPECT_EQ(points.offsets, c.offsets);
  }
}

TEST(InspectionSummary, CountsInWords) {
  EXPECT_EQ(InspectionSummary(0, 0), "0 code points, 0 flagged");
  EXPECT_EQ(InspectionSummary(1, 1), "1 code point, 1 flagged");
  EXPECT_EQ(InspectionSummary(100000, 2), "100000 code points, 2 flagged");
}

}  // namespace
}  // namespace glyphwell
