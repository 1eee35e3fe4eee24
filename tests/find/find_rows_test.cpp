#include "find/find_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace glyphwell {
namespace {

bool Has(const std::vector<FoundRow>& rows, TableKind table, Code code) {
  return std::any_of(rows.begin(), rows.end(), [&](const FoundRow& row) { return row.table == table && row.code == code; });
}

// Every notation of » (187) names its row in the ASCII and the HTML table, whatever its case.
TEST(FindRows, EveryNotationOfACode) {
  for (const char* query : {"\xC2\xBB", "187", "0xBB", "0xbb", "BBh", "U+00BB", "u+bb", "\\u00BB", "\\u{bb}", "\\xBB",
                            "&#187;", "&#xBB;", "&#xbb", "&raquo;", "raquo", "%C2%BB", "%c2%bb", "C2 BB",
                            "U+0000000BB"}) {
    const auto rows = FindRows(query);
    EXPECT_TRUE(Has(rows, TableKind::Ascii, 187) && Has(rows, TableKind::Html, 187)) << query;
  }
  // A code point above 255 names the row of its Windows-1252 byte.
  for (const char* query : {"\xE2\x82\xAC", "U+20AC", "&#8364;", "8364", "E2 82 AC", "euro"}) {
    EXPECT_TRUE(Has(FindRows(query), TableKind::Html, 128)) << query;
  }
  // A table's code reaches the key table too.
  EXPECT_TRUE(Has(FindRows("0x41"), TableKind::VirtualKey, 65));
  EXPECT_TRUE(Has(FindRows("0x41"), TableKind::Ascii, 65));
}

TEST(FindRows, WordsOfAName) {
  struct Case {
    const char* query;
    TableKind table;
    Code code;
  };
  const Case cases[] = {
      {"copyright", TableKind::Ascii, 169},      // the table's description
      {"em dash", TableKind::Html, 151},         // the Unicode name: the table has no description for it
      {"pilcrow", TableKind::Ascii, 182},
      {"VK_TAB", TableKind::VirtualKey, 9},      // the key constant
      {"browser stop", TableKind::VirtualKey, 169},
      {"latin capital letter a", TableKind::Ascii, 65},
      {"&Eacute;", TableKind::Html, 201},
  };
  for (const Case& c : cases) EXPECT_TRUE(Has(FindRows(c.query), c.table, c.code)) << c.query;
  // The entity as written is exact: &Eacute; is not é.
  EXPECT_FALSE(Has(FindRows("&Eacute;"), TableKind::Html, 233));
  // Letter by letter is not a search for names: "t" finds only its own rows.
  const auto t = FindRows("t");
  EXPECT_TRUE(Has(t, TableKind::Ascii, 116));
  EXPECT_EQ(t.size(), 2u);
}

// Every name a layer gives a key finds its row, with or without its prefix, in any case.
TEST(FindRows, KeysByTheirNamesInEveryLayer) {
  struct Case {
    const char* query;
    Code code;
    const char* match;
  };
  const Case cases[] = {
      {"KEY_ENTER", 13, "evdev: KEY_ENTER"},   {"XK_Return", 13, "keysym: Return"},
      {"Return", 13, "constant: VK_RETURN"},   {"Enter", 13, "code: Enter"},
      {"NumpadEnter", 13, "code: NumpadEnter"}, {"ArrowUp", 38, "code: ArrowUp"},
      {"f5", 116, "constant: VK_F5"},          {"AudioVolumeMute", 173, "code: AudioVolumeMute"},
      {"KEY_LEFTMETA", 91, "evdev: KEY_LEFTMETA"}, {"leftmeta", 91, "evdev: KEY_LEFTMETA"},
      {"XF86AudioMute", 173, "keysym: XF86AudioMute"},
  };
  for (const Case& c : cases) {
    const auto rows = FindRows(c.query);
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const FoundRow& r) {
      return r.table == TableKind::VirtualKey && r.code == c.code;
    });
    ASSERT_NE(row, rows.end()) << c.query;
    EXPECT_EQ(row->match, c.match) << c.query;
  }
  // One letter is still no search for names: "a" finds the character's rows, not VK_A.
  EXPECT_FALSE(Has(FindRows("a"), TableKind::VirtualKey, 65));
}

TEST(FindRows, NamesNothingWithoutDigitsOrBeyondTheLastCodePoint) {
  for (const char* query : {"0x", "\\u{}", "U+", "&#;", "&#99999999999;", "U+110000", "%C2", "C2 ZZ", "%FF%FF", "",
                            "   ", "qqqqzzzz"}) {
    EXPECT_TRUE(FindRows(query).empty()) << query;
  }
}

TEST(FindRows, EachRowOnceInTableOrder) {
  const auto rows = FindRows("sign");
  ASSERT_FALSE(rows.empty());
  for (std::size_t i = 1; i < rows.size(); ++i) {
    EXPECT_LT(std::pair(static_cast<int>(rows[i - 1].table), rows[i - 1].code),
              std::pair(static_cast<int>(rows[i].table), rows[i].code));
  }
}

}  // namespace
}  // namespace glyphwell
