#include "chars/char_flags.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace glyphwell {
namespace {

std::string Hex(char32_t cp) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04lX", static_cast<unsigned long>(cp));
  return text;
}

// At the edges of each rule, and where a specific flag must win over the general category.
TEST(CharFlags, NamesWhatIsUnusual) {
  struct Case {
    char32_t codePoint;
    const char* flags;  // CharFlagsText; "" for an ordinary character
  };
  const Case cases[] = {
      {U'a', ""},
      {U' ', ""},
      {0x00E9, ""},
      {0x20AC, ""},
      {0x1F600, ""},
      {0x0301, ""},  // a combining mark shows, on what it follows
      {0x1680, "other space"},  // the Ogham space draws a line, but is a space all the same
      {0x0000, "control"},
      {0x0009, "control"},
      {0x000A, "control"},
      {0x000D, "control"},
      {0x001F, "control"},
      {0x007F, "control"},
      {0x0085, "control"},
      {0x009F, "control"},
      {0x00A0, "non-breaking space"},
      {0x2007, "non-breaking space"},
      {0x202F, "non-breaking space"},
      {0x2002, "other space"},
      {0x200A, "other space"},
      {0x205F, "other space"},
      {0x3000, "other space"},
      {0x00AD, "soft hyphen"},  // a format character, but named for what it does
      {0x200B, "zero width"},
      {0x200C, "zero width"},
      {0x200D, "zero width"},
      {0x2060, "zero width"},
      {0x200E, "bidirectional control"},
      {0x200F, "bidirectional control"},
      {0x061C, "bidirectional control"},
      {0x202A, "bidirectional control"},
      {0x202E, "bidirectional control"},
      {0x2066, "bidirectional control"},
      {0x2069, "bidirectional control"},
      {0xFEFF, "byte order mark"},
      {0xFE00, "variation selector"},
      {0xFE0F, "variation selector"},
      {0xE0100, "variation selector"},
      {0xE01EF, "variation selector"},
      {0x180B, "variation selector"},  // Mongolian free variation selectors are variation selectors too
      {0x2028, "line separator"},
      {0x2029, "paragraph separator"},
      {0x2061, "format"},   // FUNCTION APPLICATION
      {0xE0001, "format"},  // LANGUAGE TAG
      {0x180E, "format"},
      {0x034F, "invisible"},  // COMBINING GRAPHEME JOINER: a mark that draws nothing
      {0x3164, "invisible"},  // HANGUL FILLER: a letter that draws nothing
      {0xE000, "private use"},
      {0xF8FF, "private use"},
      {0xF0000, "private use"},
      {0x10FFFD, "private use"},
      {0x0378, "unassigned"},
      {0x2065, "unassigned"},  // ignorable by default, but nothing yet
      {0xE0FFF, "unassigned"},
      {0xFDD0, "noncharacter"},  // noncharacters are unassigned as well, but for good
      {0xFDEF, "noncharacter"},
      {0xFFFE, "noncharacter"},
      {0xFFFF, "noncharacter"},
      {0x1FFFE, "noncharacter"},
      {0x10FFFF, "noncharacter"},
      {0xD800, "lone surrogate"},
      {0xDBFF, "lone surrogate"},
      {0xDC00, "lone surrogate"},
      {0xDFFF, "lone surrogate"},
      {0x110000, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Hex(c.codePoint));
    EXPECT_EQ(CharFlagsText(FlagsOf(c.codePoint)), c.flags);
    const std::vector<std::string_view> names = CharFlags(c.codePoint);
    EXPECT_EQ(names.size(), std::string(c.flags).empty() ? 0u : 1u);
  }
}

TEST(CharFlags, EveryFlagHasANameAndAReason) {
  for (std::size_t i = 0; i < kCharFlagCount; ++i) {
    const auto flag = static_cast<CharFlag>(i);
    EXPECT_FALSE(CharFlagName(flag).empty()) << i;
    EXPECT_FALSE(CharFlagExplanation(flag).empty()) << i;
  }
}

// Nothing invisible is ever shown as itself.
TEST(ShownForm, ShowsWhatCannotBeSeen) {
  struct Case {
    char32_t codePoint;
    const char* shown;
  };
  const Case cases[] = {
      {U'a', "a"},
      {0x20AC, "\u20AC"},
      {0x1F600, "\U0001F600"},
      {0xE000, "\uE000"},  // an icon font may draw private use
      {0x0301, "\u25CC\u0301"},
      {0x0000, "<NUL>"},
      {0x0009, "<TAB>"},
      {0x000A, "<LF>"},
      {0x000D, "<CR>"},
      {0x001B, "<ESC>"},
      {0x007F, "<DEL>"},
      {0x0085, "<NEL>"},
      {0x009F, "<APC>"},
      {U' ', "<SP>"},
      {0x00A0, "<NBSP>"},
      {0x00AD, "<SHY>"},
      {0x200B, "<ZWSP>"},
      {0x200D, "<ZWJ>"},
      {0x202E, "<RLO>"},
      {0x2069, "<PDI>"},
      {0xFEFF, "<BOM>"},
      {0xFE00, "<VS1>"},
      {0xFE0F, "<VS16>"},
      {0xE0100, "<VS17>"},
      {0xE01EF, "<VS256>"},
      {0x3000, "<IDSP>"},
      {0x1680, "<U+1680>"},
      {0x2061, "<U+2061>"},
      {0x3164, "<U+3164>"},
      {0x0378, "<U+0378>"},
      {0xFFFF, "<U+FFFF>"},
      {0x10FFFF, "<U+10FFFF>"},
      {0xD800, "<U+D800>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Hex(c.codePoint));
    EXPECT_EQ(ShownForm(c.codePoint), c.shown);
  }
}

}  // namespace
}  // namespace glyphwell
