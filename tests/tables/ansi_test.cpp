#include <gtest/gtest.h>

#include "tables/ansi.h"

namespace glyphwell {
namespace {

TEST(Ansi, RoundTripsEveryByte) {
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t cp = AnsiToCodePoint(static_cast<unsigned char>(byte));
    ASSERT_EQ(AnsiFromCodePoint(cp), static_cast<unsigned char>(byte)) << byte;
  }
}

TEST(Ansi, MapsTheWindows1252HighControls) {
  EXPECT_EQ(AnsiToUtf8("\x80"), "\u20AC");  // euro
  EXPECT_EQ(AnsiToUtf8("\x86\x87"), "\u2020\u2021");
  EXPECT_EQ(AnsiToUtf8("\x99"), "\u2122");
  EXPECT_EQ(AnsiToUtf8("\xAE"), "\u00AE");
  EXPECT_EQ(AnsiToUtf8("\x81"), "\u0081");  // undefined: the C1 control of the same number
  EXPECT_EQ(AnsiToUtf8("A \xFF"), "A \u00FF");
}

TEST(Ansi, RefusesCharactersWithoutAByte) {
  EXPECT_FALSE(AnsiFromCodePoint(U'\u0100'));
  EXPECT_FALSE(AnsiFromCodePoint(U'\u0080'));  // 0x80 holds the euro sign, not the C1 control
  EXPECT_FALSE(AnsiFromCodePoint(U'\U0001F600'));
  EXPECT_EQ(AnsiFromCodePoint(U'\u20AC'), 0x80);
}

}  // namespace
}  // namespace glyphwell
