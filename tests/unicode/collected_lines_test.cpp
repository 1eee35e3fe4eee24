#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "unicode/collected_lines.h"
#include "unicode/kept_lists.h"
#include "unicode/unicode_find.h"

namespace glyphwell {
namespace {

// Two sequences, one the start of the other, so that the longest must win.
std::optional<std::string_view> FewSequences(std::u32string_view chars) {
  static const std::map<std::u32string, std::string, std::less<>> kNames = {
      {U"\U0001F469\u200D\U0001F4BB", "woman technologist"},
      {U"\U0001F469\U0001F3FD", "woman: medium skin tone"},
      {U"\U0001F469\U0001F3FD\u200D\U0001F4BB", "woman technologist: medium skin tone"},
      {U"\U0001F1E9\U0001F1EA", "flag: Germany"},
  };
  const auto found = kNames.find(chars);
  if (found == kNames.end()) return std::nullopt;
  return found->second;
}

struct LinesCase {
  std::u32string text;
  std::string form;
  std::string copied;
  std::size_t leftOut = 0;
};

class CollectedLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(CollectedLinesTest, CopiesOneLinePerCharacter) {
  const LinesCase& c = GetParam();
  const CollectedCopy copy = CopyCollected(c.text, c.form, FewSequences);
  EXPECT_EQ(copy.text, c.copied) << c.form;
  EXPECT_EQ(copy.left_out, c.leftOut) << c.form;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CollectedLinesTest,
    ::testing::Values(
        LinesCase{U"\u2192", "described", "\u2192 U+2192 RIGHTWARDS ARROW"},
        LinesCase{U"\U0001F469\u200D\U0001F4BB\u2192", "described",
                  "\U0001F469\u200D\U0001F4BB U+1F469 U+200D U+1F4BB woman technologist\n\u2192 U+2192 RIGHTWARDS ARROW"},
        LinesCase{U"\U0001F469\U0001F3FD\u200D\U0001F4BB\U0001F1E9\U0001F1EA", "unicode",
                  "U+1F469 U+1F3FD U+200D U+1F4BB\nU+1F1E9 U+1F1EA"},
        // A mark gets its own line, on a dotted circle so that it does not sit on the code.
        LinesCase{U"e\u0301", "described", "e U+0065 LATIN SMALL LETTER E\n\u25CC\u0301 U+0301 COMBINING ACUTE ACCENT"},
        LinesCase{U"e\u0301", "character", "e\n\u0301"},
        // A control or an invisible character never reaches the line raw.
        LinesCase{U"\t\u200B", "described", "<TAB> U+0009 CHARACTER TABULATION\n<ZWSP> U+200B ZERO WIDTH SPACE"},
        LinesCase{U"\u0378\uE000", "described", "<U+0378> U+0378 (unassigned)\n\uE000 U+E000 (private use)"},
        // Without the sequence it started, a joiner is a character like any other.
        LinesCase{U"\U0001F469\u200D", "utf8", "F0 9F 91 A9\nE2 80 8D"},
        LinesCase{U"\U0001F469\u200D\U0001F4BB", "python", "\\U0001F469\\u200D\\U0001F4BB"},
        LinesCase{U"\u2192", "html_named", "&rarr;"},
        LinesCase{U"\u2603\u2192", "html_named", "&rarr;", 1},
        LinesCase{U"e\u0301 \u2192", "text", "e\u0301 \u2192"},
        LinesCase{U"", "described", ""},
        LinesCase{U"a", "no such form", "", 1}));

TEST(CollectedLinesTest, EveryLineFormCopiesASequence) {
  const auto forms = LineForms();
  ASSERT_GE(forms.size(), 3u);
  EXPECT_EQ(forms[0].key, kTextLineForm);
  EXPECT_EQ(forms[1].key, kDescribedLineForm);
  for (const CharForm& form : forms) {
    const CollectedCopy copy = CopyCollected(U"\U0001F469\u200D\U0001F4BB", form.key, FewSequences);
    if (form.key == "html_named") {  // no reference names an emoji
      EXPECT_EQ(copy.left_out, 1u);
      continue;
    }
    EXPECT_EQ(copy.characters, 1u) << form.key;
    EXPECT_EQ(copy.text.find('\n'), std::string::npos) << form.key;
  }
}

TEST(CollectedLinesTest, WithoutANamerEveryCodePointIsACharacter) {
  EXPECT_EQ(CollectedCharacters(U"\U0001F469\u200D\U0001F4BB", nullptr).size(), 3u);
  EXPECT_EQ(CollectedCharacters(U"\U0001F469\u200D\U0001F4BB", FewSequences).size(), 1u);
}

// Every sequence of emoji-test.txt is one character, so that Copy All gives it one line, and fits
// Recent; each followed by a letter still splits there.
TEST(CollectedLinesTest, EveryEmojiSequenceIsOneCharacter) {
  const auto sequences = EmojiSequences();
  ASSERT_GT(sequences.size(), 1000u);
  for (const EmojiSequence& sequence : sequences) {
    const std::u32string chars(sequence.chars);
    EXPECT_LE(chars.size(), kLongestKeptSequence);
    EXPECT_EQ(CollectedCharacters(chars + U"a", SequenceName), (std::vector<std::u32string>{chars, U"a"})) << sequence.name;
  }
}

}  // namespace
}  // namespace glyphwell
