/*
 * Tests the search provider's matching layer with no window involved. ProviderMatches turns a
 * query into a ranked list of characters or sequences with names, and CapQuery trims a long query
 * to a byte limit. MatchId and MatchOfId convert between a match and a text id, while
 * MatchDescription and MatchText render a match for display and for copying. The cases pin the
 * best matches, the bounds on count and query size, uniqueness, and which ids are accepted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "provider/provider_matches.h"

using namespace glyphwell;

namespace {

// When first is empty the query must give no matches at all, and firstName is not checked.
struct QueryCase {
  std::string query;
  std::u32string first;  // the best match; empty: nothing at all
  std::string firstName;
};

// The tables' characters come first, as code points; what they lack comes from all of Unicode.
TEST(ProviderMatches, BestFirstFromTheTablesThenUnicode) {
  // The empty query, the all-space query and U+110000, one past the last code point, must all give
  // nothing; a "U+" query names one code point directly.
  const std::vector<QueryCase> cases = {
      {"snowman", U"\u2603", "SNOWMAN"},
      {"copyright", U"\u00A9", "COPYRIGHT SIGN"},
      {"euro", U"\u20AC", "EURO SIGN"},  // Windows-1252's 0x80, as a code point
      {"&raquo;", U"\u00BB", "RIGHT-POINTING DOUBLE ANGLE QUOTATION MARK"},
      {"U+1F600", U"\U0001F600", "GRINNING FACE"},
      {"woman technologist", U"\U0001F469\u200D\U0001F4BB", "woman technologist"},
      {"", U"", ""},
      {"   ", U"", ""},
      {"U+110000", U"", ""},
  };
  for (const QueryCase& c : cases) {
    const std::vector<ProviderMatch> matches = ProviderMatches(c.query);
    if (c.first.empty()) {
      EXPECT_TRUE(matches.empty()) << c.query;
      continue;
    }
    ASSERT_FALSE(matches.empty()) << c.query;
    EXPECT_EQ(matches[0].chars, c.first) << c.query;
    EXPECT_EQ(matches[0].name, c.firstName) << c.query;
  }
}

// Each character once, keys never (VK_F5's code is the byte of "t"), never more than a list shows,
// whatever the query's length or bytes.
TEST(ProviderMatches, EachOnceAndBounded) {
  // Queries of a mebibyte, invalid or cut-off UTF-8, an embedded NUL (the length 8 keeps the bytes
  // after "snow") and leading spaces must all stay within kMostMatches and repeat no match.
  const std::vector<std::string> queries = {
      "euro", "e", "letter", "VK_F5", std::string(1 << 20, 'a'), std::string(1 << 20, '\xFF'),
      "\xFF\xFE snow\xC3", std::string("snow\0man", 8), "\xF0\x9F\x98", std::string(300, ' ') + "snowman",
  };
  for (const std::string& query : queries) {
    const std::vector<ProviderMatch> matches = ProviderMatches(query);
    EXPECT_LE(matches.size(), kMostMatches) << query.substr(0, 20);
    for (std::size_t i = 0; i < matches.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j) EXPECT_NE(matches[i].chars, matches[j].chars) << query.substr(0, 20);
    }
  }
  // A key whose code equals a character's byte must not turn up as that character.
  for (const ProviderMatch& match : ProviderMatches("VK_F5")) EXPECT_NE(match.chars, U"t");
  // A broad query must fill the list exactly to kMostMatches.
  EXPECT_EQ(ProviderMatches("letter").size(), kMostMatches);
}

TEST(ProviderMatches, CapsTheQueryAtACharactersStart) {
  // Three UTF-8 bytes per snowman, repeated to at least twice kMostQueryBytes, so the cap has to
  // cut inside the run.
  const std::string snowmen = [] {
    std::string text;
    while (text.size() < 2 * kMostQueryBytes) text += "\xE2\x98\x83";
    return text;
  }();
  // The cut must fall at a character's start: the capped size is a multiple of 3 and no more than
  // 3 bytes below the limit.
  const std::string_view capped = CapQuery(snowmen);
  EXPECT_LE(capped.size(), kMostQueryBytes);
  EXPECT_GT(capped.size(), kMostQueryBytes - 3);
  EXPECT_EQ(capped.size() % 3, 0u);
  EXPECT_EQ(CapQuery("snowman"), "snowman");
  EXPECT_EQ(CapQuery(std::string(5000, '\x80')).size(), kMostQueryBytes - 3);
}

// An id says what to copy; one that names no character, or too many, is none.
TEST(ProviderMatches, IdsNameWhatToCopy) {
  // Round trip: each id must read back to the same characters, including a tab and the highest
  // code point U+10FFFF.
  for (const std::u32string& chars :
       {std::u32string(U"\u2603"), std::u32string(U"\U0001F469\u200D\U0001F4BB"), std::u32string(U"\t"),
        std::u32string(U"\U0010FFFF")}) {
    const auto match = MatchOfId(MatchId(chars));
    ASSERT_TRUE(match) << MatchId(chars);
    EXPECT_EQ(match->chars, chars);
  }
  // Ids are uppercase hex code points of at least four digits, joined by "-".
  EXPECT_EQ(MatchId(U"\u2603"), "2603");
  EXPECT_EQ(MatchId(U"\U0001F469\u200D\U0001F4BB"), "1F469-200D-1F4BB");
  EXPECT_EQ(MatchOfId("2603")->name, "SNOWMAN");
  EXPECT_EQ(MatchOfId("1F469-200D-1F4BB")->name, "woman technologist");
  EXPECT_EQ(MatchOfId("0009")->name, "CHARACTER TABULATION");

  // Sixteen code points is the longest id accepted; a seventeenth makes the id name nothing.
  std::string sixteen = "10FFFF", seventeen;
  for (int i = 1; i < 16; ++i) sixteen += "-10FFFF";
  seventeen = sixteen + "-0041";
  EXPECT_TRUE(MatchOfId(sixteen));
  // Rejected: empty parts, fewer than four digits, a lowercase digit, a 0x prefix, the surrogate
  // D800, values past 10FFFF, seven digits, a leading space and plain words.
  for (const std::string& id : {std::string(), std::string("-"), std::string("2603-"), std::string("-2603"),
                                std::string("2603--2603"), std::string("26"), std::string("2603a"),
                                std::string("0x2603"), std::string("D800"), std::string("110000"),
                                std::string("1000000"), std::string(" 2603"), seventeen, std::string("snowman")}) {
    EXPECT_FALSE(MatchOfId(id)) << id;
  }
}

TEST(ProviderMatches, DescribesAndCopies) {
  // The description lists each code point as "U+" and hex, followed by the name when there is one;
  // MatchText gives the UTF-8 bytes to copy.
  EXPECT_EQ(MatchDescription({U"\u2603", "SNOWMAN"}), "U+2603 SNOWMAN");
  EXPECT_EQ(MatchDescription({U"\U0001F469\u200D\U0001F4BB", "woman technologist"}),
            "U+1F469 U+200D U+1F4BB woman technologist");
  EXPECT_EQ(MatchDescription({U"\uE000", ""}), "U+E000");
  EXPECT_EQ(MatchText({U"\u2603", "SNOWMAN"}), "\xE2\x98\x83");
  EXPECT_EQ(MatchText({U"a\u200D\U0001F4BB", ""}), "a\xE2\x80\x8D\xF0\x9F\x92\xBB");
}

}  // namespace
