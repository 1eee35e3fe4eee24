/*
 * Tests for the Unicode text inspection code. Grapheme boundaries are checked against Unicode's
 * GraphemeBreakTest data and normalization against NormalizationTest. Other tests check the
 * stride-based GraphemeIndex against the full GraphemeStarts list, the per-language lengths from
 * CountText and CountUnits, script detection with its look-alike flags, and the readable summaries
 * built from these. Both conformance tests read data files installed on the machine and stop at an
 * assertion if the file cannot be opened. FromHex turns those files' space-separated hex code
 * point fields into UTF-16.
 */
#include "inspect/text_facts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace glyphwell {
namespace {

// "0044 0307" -> its code points as UTF-16.
std::u16string FromHex(const std::string& field) {
  // Each whitespace-separated word is parsed as base 16 and appended as one code point, and only
  // then converted to UTF-16, so "1F469" becomes a surrogate pair. An empty field gives an empty
  // string.
  std::u32string codePoints;
  std::istringstream words(field);
  for (std::string word; words >> word;) codePoints += static_cast<char32_t>(std::stoul(word, nullptr, 16));
  return ToUtf16(codePoints);
}

// Unicode's own cases: "÷ 0020 × 0308 ÷ 000D ÷", a break at every ÷. Every line of the file.
TEST(GraphemeStarts, BreaksAsGraphemeBreakTestSays) {
  std::ifstream file("/usr/share/unicode/auxiliary/GraphemeBreakTest.txt");
  ASSERT_TRUE(file) << "the unicode-data package holds GraphemeBreakTest.txt";
  int cases = 0;
  for (std::string line; std::getline(file, line);) {
    // Everything from '#' on is a comment in the data file, so it is cut before parsing, and a
    // line left blank is skipped.
    line = line.substr(0, line.find('#'));
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    std::u16string text;
    std::vector<std::uint32_t> expected;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
      // A ÷ records the UTF-16 length reached so far, so the expected list holds both 0 and the
      // text's full length. For example, "÷ 0020 × 0308 ÷" gives {0, 2}, which GraphemeStarts must
      // return exactly, end offset included.
      if (word == "\xC3\xB7") expected.push_back(static_cast<std::uint32_t>(text.size()));  // ÷
      else if (word != "\xC3\x97") text += FromHex(word);                                   // not ×
    }
    EXPECT_EQ(GraphemeStarts(text), expected) << line;
    ++cases;
  }
  // Without this floor, an empty or truncated data file would pass with no cases checked.
  EXPECT_GT(cases, 500);
}

// Every 40th line of NormalizationTest.txt, and all of its specific cases: the five columns obey
// the conformance relations the file states, and each form says it is normalized.
TEST(Normalize, AgreesWithNormalizationTest) {
  // The data file is bz2-compressed, so it is read through bzcat. The unique_ptr's deleter is
  // pclose, which closes the pipe on every exit, including a failed ASSERT.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen("bzcat /usr/share/unicode/NormalizationTest.txt.bz2", "r"), pclose);
  ASSERT_TRUE(pipe) << "bzcat and the unicode-data package";
  std::string all;
  char buffer[65536];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) all.append(buffer, n);
  std::istringstream lines(all);
  int lineNumber = 0;
  int sampled = 0;
  bool specific = false;
  for (std::string line; std::getline(lines, line); ++lineNumber) {
    // The flag holds until the next @Part header. Only the lines under @Part0 are all checked; the
    // lines of every later part are sampled.
    if (line.starts_with("@Part")) specific = line.starts_with("@Part0");
    if (line.empty() || line[0] == '#' || line[0] == '@') continue;
    // lineNumber counts every line, headers and comments included, so the sample is every 40th
    // line of the file rather than every 40th case.
    if (!specific && lineNumber % 40 != 0) continue;
    std::vector<std::u16string> c;
    std::istringstream fields(line.substr(0, line.find('#')));
    // A case line has a fifth ';' after its fifth column, so the loop stops at five fields. The
    // columns are then source, NFC, NFD, NFKC and NFKD.
    for (std::string field; std::getline(fields, field, ';') && c.size() < 5;) c.push_back(FromHex(field));
    ASSERT_EQ(c.size(), 5u) << line;
    // These are the file's conformance relations. The first three columns map to c[1] under NFC
    // and to c[2] under NFD. The last two map to themselves under NFC and NFD. All five columns
    // map to c[3] under NFKC and to c[4] under NFKD.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Normalize(c[i], NormalForm::Nfc), c[1]) << line;
      EXPECT_EQ(Normalize(c[i], NormalForm::Nfd), c[2]) << line;
    }
    for (int i = 3; i < 5; ++i) {
      EXPECT_EQ(Normalize(c[i], NormalForm::Nfc), c[3]) << line;
      EXPECT_EQ(Normalize(c[i], NormalForm::Nfd), c[4]) << line;
    }
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(Normalize(c[i], NormalForm::Nfkc), c[3]) << line;
      EXPECT_EQ(Normalize(c[i], NormalForm::Nfkd), c[4]) << line;
    }
    EXPECT_TRUE(IsNormalized(c[1], NormalForm::Nfc) && IsNormalized(c[2], NormalForm::Nfd) &&
                IsNormalized(c[3], NormalForm::Nfkc) && IsNormalized(c[4], NormalForm::Nfkd))
        << line;
    ++sampled;
  }
  EXPECT_GT(sampled, 300);
}

// The index finds the same clusters as the full list, past the first stride too, from any unit.
TEST(GraphemeIndex, FindsTheClusterAroundAnyUnit) {
  std::u16string text;
  // Each repetition is 10 UTF-16 units in four clusters: a 5-unit ZWJ emoji sequence, e with a
  // combining acute, x, and CR LF. Repeating it 3 * kGraphemeStride times spans several strides.
  for (std::size_t i = 0; i < 3 * kGraphemeStride; ++i) text += u"\U0001F469\u200D\U0001F4BBe\u0301x\r\n";
  const std::vector<std::uint32_t> starts = GraphemeStarts(text);
  const GraphemeIndex index(text);
  // GraphemeStarts ends with the text's length, which starts no cluster, so Count is one less than
  // its size.
  ASSERT_EQ(index.Count(), starts.size() - 1);
  for (std::size_t n = 0; n + 1 < starts.size(); ++n) {
    // Every unit inside a cluster, not only its first, must map back to the same number, start and
    // end.
    for (std::uint32_t unit = starts[n]; unit < starts[n + 1]; ++unit) {
      const GraphemeIndex::Place place = index.At(unit);
      ASSERT_EQ(place.number, n) << unit;
      ASSERT_EQ(place.start, starts[n]);
      ASSERT_EQ(place.end, starts[n + 1]);
    }
  }
  GraphemeIndex moved = GraphemeIndex(u"ab");
  EXPECT_EQ(moved.At(1).number, 1u);
  // An empty text has no clusters.
  EXPECT_EQ(GraphemeIndex(u"").Count(), 0u);
}

TEST(Normalize, SaysWhichFormsATextIsIn) {
  // A precomposed é is in NFC but not NFD, while e plus U+0301 is the reverse. The ligature is
  // left alone by canonical forms and split by compatibility forms.
  EXPECT_TRUE(IsNormalized(u"\u00E9", NormalForm::Nfc));
  EXPECT_FALSE(IsNormalized(u"\u00E9", NormalForm::Nfd));
  EXPECT_FALSE(IsNormalized(u"e\u0301", NormalForm::Nfc));
  EXPECT_TRUE(IsNormalized(u"e\u0301", NormalForm::Nfkd));
  EXPECT_FALSE(IsNormalized(u"\uFB01", NormalForm::Nfkc));  // the fi ligature
  EXPECT_EQ(Normalize(u"\uFB01", NormalForm::Nfkc), u"fi");
  EXPECT_TRUE(IsNormalized(u"", NormalForm::Nfc));
}

// Each language's length of the same text, and a surrogate pasted without its partner.
TEST(CountText, CountsAsEachLanguageDoes) {
  struct Case {
    const char* label;
    std::u16string text;
    TextCounts counts;
  };
  // From these cases the four counts are UTF-8 bytes, UTF-16 units, code points and graphemes. The
  // woman technologist is 4+3+4 = 11 bytes, 2+1+2 = 5 units, 3 code points and 1 grapheme.
  const Case cases[] = {
      {"empty", u"", {0, 0, 0, 0}},
      {"ASCII", u"abc", {3, 3, 3, 3}},
      {"woman technologist", u"\U0001F469\u200D\U0001F4BB", {11, 5, 3, 1}},
      {"e and a combining acute", u"e\u0301", {3, 2, 2, 1}},
      {"a flag", u"\U0001F1E9\U0001F1EA", {8, 4, 2, 1}},
      {"precomposed e acute", u"\u00E9", {2, 1, 1, 1}},
      {"CR LF is one character", u"\r\n", {2, 2, 2, 1}},
      {"Hangul syllable from jamo", u"\u1100\u1161\u11A8", {9, 3, 3, 1}},
      {"family with skin tones, then a letter", u"\U0001F468\U0001F3FD\u200D\U0001F469\U0001F3FFx", {20, 10, 6, 2}},
      {"lone low surrogate", std::u16string{char16_t(0xDC00), u'a'}, {4, 2, 2, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(CountText(c.text), c.counts) << c.label;
  const std::u16string text = u"a\U0001F600b";
  // In "a😀b" the emoji fills units 1 and 2, so the range [1, 3) is just that pair: 4 bytes, 2
  // units and 1 code point, with a grapheme count of zero.
  EXPECT_EQ(CountUnits(text, 1, 3), (TextCounts{4, 2, 1, 0}));
}

TEST(ExamineScripts, ListsScriptsAndFlagsLookAlikesInMixedWords) {
  struct Case {
    const char* label;
    std::u16string text;
    std::vector<std::string> scripts;
    bool mixed;
    std::vector<char32_t> lookAlikes;
  };
  // mixedScript is set only when a single word mixes scripts. Look-alikes are also listed for a
  // word made only of look-alikes among words of another script, but not for an ordinary Russian
  // or Greek word. Scripts come sorted by name, and digits, punctuation and combining marks add
  // none. Look-alikes come in order of first appearance, each once.
  const Case cases[] = {
      {"Latin alone", u"paypal", {"Latin"}, false, {}},
      {"Cyrillic a inside", u"p\u0430ypal", {"Cyrillic", "Latin"}, true, {0x0430}},
      {"Greek sentence with digits", u"\u03A4\u03BF 2024 \u03AE\u03C4\u03B1\u03BD \u03BA\u03B1\u03BB\u03CC.",
       {"Greek"}, false, {}},
      {"two scripts, separate words", u"hello \u043C\u0438\u0440", {"Cyrillic", "Latin"}, false, {}},
      {"Japanese mixes kanji and kana", u"\u65E5\u672C\u8A9E\u306E\u30C6\u30AD\u30B9\u30C8",
       {"Han", "Hiragana", "Katakana"}, false, {}},
      {"mixed, nothing alike", u"Tokyo\u6771\u4EAC", {"Han", "Latin"}, true, {}},
      {"combining marks are Inherited", u"e\u0301", {"Latin"}, false, {}},
      {"digits and symbols only", u"2 + 2 = 4", {}, false, {}},
      {"an identifier", u"user_\u0440assword", {"Cyrillic", "Latin"}, true, {0x0440}},
      {"a Cyrillic word that reads as a Latin one, among Latin words", u"pay with \u0440\u0430\u0443\u0440\u0430l",
       {"Cyrillic", "Latin"}, true, {0x0440, 0x0430, 0x0443}},
      {"a Cyrillic word all of look-alikes", u"pay with \u0440\u0430\u0443", {"Cyrillic", "Latin"}, false,
       {0x0440, 0x0430, 0x0443}},
      {"a Russian word among English ones", u"hello \u043C\u0438\u0440 world", {"Cyrillic", "Latin"}, false, {}},
      {"a Greek word among English ones", u"paypal \u03B5\u03BD\u03B1 2", {"Greek", "Latin"}, false, {}},
  };
  for (const Case& c : cases) {
    const ScriptFacts facts = ExamineScripts(c.text);
    EXPECT_EQ(facts.scripts, c.scripts) << c.label;
    EXPECT_EQ(facts.mixedScript, c.mixed) << c.label;
    std::vector<char32_t> found;
    for (const LookAlike& l : facts.lookAlikes) found.push_back(l.codePoint);
    EXPECT_EQ(found, c.lookAlikes) << c.label;
  }
  const ScriptFacts spoof = ExamineScripts(u"p\u0430yp\u0430l");
  // The Cyrillic а occurs twice in the word but is listed once.
  ASSERT_EQ(spoof.lookAlikes.size(), 1u);
  EXPECT_EQ(LookAlikeText(spoof.lookAlikes[0]), "U+0430 CYRILLIC SMALL LETTER A looks like Latin a");
  EXPECT_EQ(ScriptsText(spoof), "Scripts: Cyrillic, Latin. Letters of several scripts in one word: "
                                "U+0430 CYRILLIC SMALL LETTER A looks like Latin a");
  EXPECT_EQ(ScriptsText(ExamineScripts(u"42")), "Scripts: none");
  // The wording names how the letters were found: "several scripts in one word" when a word mixes
  // scripts, and "look like another script" otherwise.
  EXPECT_EQ(ScriptsText(ExamineScripts(u"a \u0430")), "Scripts: Cyrillic, Latin. Letters that look like another "
                                                    "script: U+0430 CYRILLIC SMALL LETTER A looks like Latin a");
}

TEST(NormalFormsText, NamesTheFormsATextIsInAndIsNot) {
  EXPECT_EQ(NormalFormsText(u"abc"), "in NFC, NFD, NFKC and NFKD");
  // The é is precomposed, so it is out of both decomposed forms. The ligature at 187 fails only
  // the compatibility forms. The mix at 188 fails every form.
  EXPECT_EQ(NormalFormsText(u"\u00E9"), "in NFC and NFKC; not in NFD or NFKD");
  EXPECT_EQ(NormalFormsText(u"\uFB01"), "in NFC and NFD; not in NFKC or NFKD");
  EXPECT_EQ(NormalFormsText(u"\u00E9\uFB01e\u0301"), "in none of NFC, NFD, NFKC and NFKD");
}

}  // namespace
}  // namespace glyphwell
