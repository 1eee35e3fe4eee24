#include "unicode/unicode_find.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#define U_SHOW_CPLUSPLUS_API 0
#include <unicode/uchar.h>

namespace glyphwell {
namespace {

std::string Hex(std::u32string_view chars) {
  std::ostringstream out;
  for (const char32_t c : chars) out << std::hex << std::uppercase << static_cast<unsigned long>(c) << ' ';
  return out.str();
}

bool Has(const std::vector<UnicodeFound>& found, std::u32string_view chars) {
  return std::any_of(found.begin(), found.end(), [&](const UnicodeFound& f) { return f.chars == chars; });
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Every character beyond Latin-1 with its Unicode name, as ICU enumerates them.
std::vector<std::pair<char32_t, std::string>> IcuNames() {
  std::vector<std::pair<char32_t, std::string>> names;
  UErrorCode status = U_ZERO_ERROR;
  u_enumCharNames(
      0x100, 0x110000,
      [](void* context, UChar32 code, UCharNameChoice, const char* name, int32_t length) -> UBool {
        static_cast<decltype(names)*>(context)->emplace_back(static_cast<char32_t>(code), std::string(name, static_cast<std::size_t>(length)));
        return true;
      },
      &names, U_UNICODE_CHAR_NAME, &status);
  EXPECT_TRUE(U_SUCCESS(status));
  return names;
}

// A sample of ICU's names, every ideograph range included: each is found by its whole name,
// and (one in four) by its words lower-cased in reverse order and by the first three letters of each.
TEST(FindUnicode, NamesAsIcuEnumeratesThem) {
  const auto names = IcuNames();
  ASSERT_GT(names.size(), 140000u);
  for (std::size_t i = 0; i < names.size(); i += 97) {
    const auto& [cp, name] = names[i];
    const std::u32string chars(1, cp);
    // Among the first: another's alias or emoji name may be the same whole name (U+2600 is "sun").
    const auto whole = FindUnicode(name, 4);
    const auto hit = std::find_if(whole.begin(), whole.end(), [&](const UnicodeFound& f) { return f.chars == chars; });
    ASSERT_NE(hit, whole.end()) << name;
    EXPECT_EQ(hit->name, name);
    EXPECT_EQ(hit->match, "name");
    if (i % 4 != 0) continue;

    std::vector<std::string> words;
    for (std::string word : Split(name, ' ')) {
      for (const std::string& part : Split(word, '-')) words.push_back(part);
    }
    std::string reversed, shortened;
    for (auto w = words.rbegin(); w != words.rend(); ++w) reversed += Lower(*w) + " ";
    for (const std::string& w : words) shortened += w.substr(0, 3) + " ";
    EXPECT_TRUE(Has(FindUnicode(reversed), chars)) << reversed;
    EXPECT_TRUE(Has(FindUnicode(shortened), chars)) << shortened;
  }
}

// Whole names first, then names that begin with the query, then the rest, each in code point
// order: sequences among the code points by their first.
TEST(FindUnicode, RanksTheWholeNameFirst) {
  struct Case {
    const char* query;
    std::vector<std::u32string> first;
  };
  const Case cases[] = {
      {"snowman", {U"\u2603", U"\u2603\uFE0F", U"\u26C4", U"\u26C7"}},
      {"SNOWMAN without", {U"\u26C4"}},
      {"sun", {U"\u2600\uFE0F", U"\u2609"}},  // the emoji "sun" by its first code point, then SUN
      {"rightwards arrow", {U"\u2192", U"\u219B"}},  // then WITH STROKE; RIGHTWARDS WAVE ARROW is later
      {"arrow rightwards", {U"\u0362", U"\u2192"}},  // no name begins so: COMBINING DOUBLE ... first
      {"cjk unified ideograph-4e00", {U"\u4E00", U"\U0001F229"}},
      {"woman technologist", {U"\U0001F469\u200D\U0001F4BB", U"\U0001F469\U0001F3FB\u200D\U0001F4BB"}},
  };
  for (const Case& c : cases) {
    const auto found = FindUnicode(c.query);
    ASSERT_GE(found.size(), c.first.size()) << c.query;
    for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(Hex(found[i].chars), Hex(c.first[i])) << c.query << " #" << i;
  }
  // A limit cuts the same list.
  const auto all = FindUnicode("arrow");
  const auto three = FindUnicode("arrow", 3);
  ASSERT_EQ(three.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(three[i].chars, all[i].chars);
  EXPECT_TRUE(FindUnicode("arrow", 0).empty());
}

// Each result once, though a character matches by its name and an alias, or an ideograph range
// and its hex word both.
TEST(FindUnicode, EachResultOnce) {
  for (const char* query : {"zero width", "byte order", "face", "ideograph 2f8", "hangul syllable ga", "cjk", "squinting"}) {
    std::set<std::u32string> seen;
    for (const UnicodeFound& found : FindUnicode(query)) EXPECT_TRUE(seen.insert(found.chars).second) << query << ": " << Hex(found.chars);
  }
}

// Every alias of NameAliases.txt beyond Latin-1 finds its character, and ICU's corrections too.
TEST(FindUnicode, Aliases) {
  std::ifstream file(GLYPHWELL_UNICODE_DATA "/NameAliases.txt");
  ASSERT_TRUE(file) << "the unicode-data package";
  std::string line;
  int checked = 0;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto fields = Split(line, ';');
    ASSERT_EQ(fields.size(), 3u) << line;
    const char32_t cp = static_cast<char32_t>(std::stoul(fields[0], nullptr, 16));
    if (cp < 0x100) continue;
    const auto found = FindUnicode(fields[1]);
    const auto hit = std::find_if(found.begin(), found.end(), [&](const UnicodeFound& f) { return f.chars == std::u32string(1, cp); });
    ASSERT_NE(hit, found.end()) << line;
    EXPECT_EQ(hit->match, "alias: " + fields[1]) << line;
    ++checked;
  }
  EXPECT_GT(checked, 300);
  const auto zwsp = FindUnicode("zwsp");
  ASSERT_FALSE(zwsp.empty());
  EXPECT_EQ(zwsp.front().chars, U"\u200B");
  EXPECT_EQ(zwsp.front().name, "ZERO WIDTH SPACE");
}

// The table holds exactly the fully-qualified emoji of more than one code point in emoji-test.txt,
// and (one in five) is found by its name among the whole names.
TEST(EmojiSequences, EveryFullyQualifiedSequenceOfTheFile) {
  std::ifstream file(GLYPHWELL_UNICODE_DATA "/emoji/emoji-test.txt");
  ASSERT_TRUE(file) << "the unicode-data package";
  std::string line;
  std::size_t count = 0;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#' || line.find("; fully-qualified") == std::string::npos) continue;
    std::u32string chars;
    for (const std::string& point : Split(Trim(line.substr(0, line.find(';'))), ' ')) {
      if (!point.empty()) chars += static_cast<char32_t>(std::stoul(point, nullptr, 16));
    }
    if (chars.size() < 2) continue;
    // "# 👩‍💻 E12.0 woman technologist"
    const std::string comment = line.substr(line.find('#') + 2);
    const std::string name = comment.substr(comment.find(' ', comment.find(" E") + 1) + 1);
    ASSERT_EQ(SequenceName(chars), name) << line;
    // Among the whole names, after code points of the same name ("snowman": U+2603, then U+2603 U+FE0F).
    if (count++ % 5 == 0) {
      EXPECT_TRUE(Has(FindUnicode(name, 4), chars)) << name;
    }
  }
  EXPECT_EQ(EmojiSequences().size(), count);
  EXPECT_TRUE(std::is_sorted(EmojiSequences().begin(), EmojiSequences().end(),
                             [](const EmojiSequence& a, const EmojiSequence& b) { return a.chars < b.chars; }));
  EXPECT_FALSE(SequenceName(U"\U0001F469"));                 // one code point: an assigned character
  EXPECT_FALSE(SequenceName(U"\U0001F469\U0001F4BB"));       // no joiner: no sequence
}

struct QueryCase {
  const char* query;
  std::u32string chars;
  const char* match;
};

// Every way to write a character down finds it (and it alone), as do the names emoji-test.txt
// gives, a sequence's name and the character or sequence pasted.
TEST(FindUnicode, NotationsAndNames) {
  const QueryCase cases[] = {
      {"U+1F600", U"\U0001F600", "U+1F600"},
      {"u+1f600", U"\U0001F600", "U+1F600"},
      {"0x1F600", U"\U0001F600", "U+1F600"},
      {"\\U0001F600", U"\U0001F600", "U+1F600"},
      {"\\u{1F600}", U"\U0001F600", "U+1F600"},
      {"\\uD83D\\uDE00", U"\U0001F600", "U+1F600"},
      {"&#128512;", U"\U0001F600", "U+1F600"},
      {"&#x1F600;", U"\U0001F600", "U+1F600"},
      {"%F0%9F%98%80", U"\U0001F600", "U+1F600"},
      {"F0 9F 98 80", U"\U0001F600", "U+1F600"},
      {"128512", U"\U0001F600", "U+1F600"},
      {" U+2603 ", U"\u2603", "U+2603"},
      {"&rarr;", U"\u2192", "entity &rarr;"},
      {"\xF0\x9F\x98\x80", U"\U0001F600", "character U+1F600"},
      {" \xE2\x86\x92", U"\u2192", "character U+2192"},
      {"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB", U"\U0001F469\u200D\U0001F4BB", "characters"},
      // Without its variation selector, as some keyboards send it: the fully-qualified one.
      {"\xE2\x9D\xA4", U"\u2764", "character U+2764"},
      {"\xE2\x9D\xA4\xE2\x80\x8D\xF0\x9F\x94\xA5", U"\u2764\uFE0F\u200D\U0001F525", "characters"},
  };
  for (const QueryCase& c : cases) {
    const auto found = FindUnicode(c.query);
    ASSERT_EQ(found.size(), 1u) << c.query;
    EXPECT_EQ(Hex(found.front().chars), Hex(c.chars)) << c.query;
    EXPECT_EQ(found.front().match, c.match) << c.query;
  }

  const QueryCase named[] = {
      {"flag: germany", U"\U0001F1E9\U0001F1EA", "name"},
      {"Thumbs Up: medium skin tone", U"\U0001F44D\U0001F3FD", "name"},
      {"grinning squinting face", U"\U0001F606", "emoji name: grinning squinting face"},
      {"cote d'ivoire", U"\U0001F1E8\U0001F1EE", "name"},  // accents and the curly apostrophe aside
      {"MEN'S ROOM", U"\U0001F6B9", "emoji name: men\u2019s room"},  // MENS SYMBOL
      {"hangul syllable gag", U"\uAC01", "name"},
      {"tangut ideograph-17000", U"\U00017000", "name"},
  };
  for (const QueryCase& c : named) {
    const auto found = FindUnicode(c.query);
    ASSERT_FALSE(found.empty()) << c.query;
    EXPECT_EQ(Hex(found.front().chars), Hex(c.chars)) << c.query;
    EXPECT_EQ(found.front().match, c.match) << c.query;
    EXPECT_EQ(found.front().sequence, c.chars.size() > 1) << c.query;
  }
  // 4E00-4E0F, and the squared and bracketed ideographs named after 4E00 and 4E09.
  EXPECT_EQ(FindUnicode("ideograph-4e0").size(), 16u + 3u);
}

TEST(FindUnicode, JunkFindsNothing) {
  for (const char* query : {"", "   ", "x", "U+110000", "&#99999999999;", "0x110000", "\\uD83D", "\\uDE00\\uD83D",
                            "\\uD83D\\u0041", "U+D800", "&#xDFFF;", "\xED\xA0\x80", "U+E000", "U+0378", "U+FFFF",
                            "U+00E9", "\xC3\xA9", "233", "&eacute;", "&nosuch;", "U+", "%F0%9F%98", "F0 9F 98",
                            "qqqxyzzy", "\xFF\xFE"}) {
    EXPECT_TRUE(FindUnicode(query).empty()) << query;
  }
}

}  // namespace
}  // namespace glyphwell
