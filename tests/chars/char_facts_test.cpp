/*
 * Checks the facts DescribeCodePoint gives for single code points and the names CharacterName
 * gives. A table of cases at the edges of each rule is compared field by field, with a null
 * pointer in a column meaning the field must be absent. Further loops sweep ranges: values outside
 * the code point space and the surrogates are refused, HTML numeric references appear only where
 * they read back, every control has a name, and the Latin-1 names match the ones ICU reports.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "chars/char_facts.h"
#include "chars/char_names.h"

// Set before the ICU header so that only its C interface, such as u_charName, is brought in.
#define U_SHOW_CPLUSPLUS_API 0
#include <unicode/uchar.h>

namespace glyphwell {
namespace {

// Turns a table column into the expected optional: a null pointer means the fact is absent.
std::optional<std::string> Opt(const char* text) {
  return text ? std::optional<std::string>(text) : std::nullopt;
}

// One expected row; the byte and code unit columns are upper-case hex groups separated by spaces,
// and only the name, Windows-1252 and HTML columns may be null.
struct FactsCase {
  char32_t codePoint;
  const char* notation;
  const char* name;
  const char* utf8;
  const char* utf16;
  const char* windows1252;
  const char* htmlNamed;
  const char* htmlDecimal;
  const char* htmlHex;
  const char* url;
};

// Everything but the escapes (string_escapes_test.cpp), for characters at the edges of each rule.
constexpr FactsCase kFactsCases[] = {
    {U'A', "U+0041", "LATIN CAPITAL LETTER A", "41", "0041", "41", nullptr, "&#65;", "&#x41;", "%41"},
    {U'"', "U+0022", "QUOTATION MARK", "22", "0022", "22", "&quot;", "&#34;", "&#x22;", "%22"},
    {U'\\', "U+005C", "REVERSE SOLIDUS", "5C", "005C", "5C", "&bsol;", "&#92;", "&#x5C;", "%5C"},
    // The HTML parser reads &#0; as U+FFFD.
    {0x0000, "U+0000", "NULL", "00", "0000", "00", nullptr, nullptr, nullptr, "%00"},
    {0x0009, "U+0009", "CHARACTER TABULATION", "09", "0009", "09", "&Tab;", "&#9;", "&#x9;", "%09"},
    {0x000A, "U+000A", "LINE FEED", "0A", "000A", "0A", "&NewLine;", "&#10;", "&#xA;", "%0A"},
    {0x007F, "U+007F", "DELETE", "7F", "007F", "7F", nullptr, "&#127;", "&#x7F;", "%7F"},
    // A control with no control alias goes by its figment one; byte 80 is the euro sign, and
    // &#128; reads back as the euro sign too.
    {0x0080, "U+0080", "PADDING CHARACTER", "C2 80", "0080", nullptr, nullptr, nullptr, nullptr, "%C2%80"},
    {0x0085, "U+0085", "NEXT LINE", "C2 85", "0085", nullptr, nullptr, nullptr, nullptr, "%C2%85"},
    {0x00A0, "U+00A0", "NO-BREAK SPACE", "C2 A0", "00A0", "A0", "&nbsp;", "&#160;", "&#xA0;", "%C2%A0"},
    {0x00E9, "U+00E9", "LATIN SMALL LETTER E WITH ACUTE", "C3 A9", "00E9", "E9", "&eacute;", "&#233;", "&#xE9;",
     "%C3%A9"},
    {0x20AC, "U+20AC", "EURO SIGN", "E2 82 AC", "20AC", "80", "&euro;", "&#8364;", "&#x20AC;", "%E2%82%AC"},
    {0x2028, "U+2028", "LINE SEPARATOR", "E2 80 A8", "2028", nullptr, nullptr, "&#8232;", "&#x2028;", "%E2%80%A8"},
    {0xFEFF, "U+FEFF", "ZERO WIDTH NO-BREAK SPACE", "EF BB BF", "FEFF", nullptr, nullptr, "&#65279;", "&#xFEFF;",
     "%EF%BB%BF"},
    {0x1F600, "U+1F600", "GRINNING FACE", "F0 9F 98 80", "D83D DE00", nullptr, nullptr, "&#128512;", "&#x1F600;",
     "%F0%9F%98%80"},
    {0x1D49C, "U+1D49C", "MATHEMATICAL SCRIPT CAPITAL A", "F0 9D 92 9C", "D835 DC9C", nullptr, "&Ascr;",
     "&#119964;", "&#x1D49C;", "%F0%9D%92%9C"},
    // Noncharacters, private use and unassigned code points have no name, but read back in HTML.
    {0x10FFFF, "U+10FFFF", nullptr, "F4 8F BF BF", "DBFF DFFF", nullptr, nullptr, "&#1114111;", "&#x10FFFF;",
     "%F4%8F%BF%BF"},
    {0xFFFE, "U+FFFE", nullptr, "EF BF BE", "FFFE", nullptr, nullptr, "&#65534;", "&#xFFFE;", "%EF%BF%BE"},
    {0xE000, "U+E000", nullptr, "EE 80 80", "E000", nullptr, nullptr, "&#57344;", "&#xE000;", "%EE%80%80"},
    {0x0378, "U+0378", nullptr, "CD B8", "0378", nullptr, nullptr, "&#888;", "&#x378;", "%CD%B8"},
};

// SCOPED_TRACE tags each failure with the row's notation; a missing result ends the whole test
// through ASSERT_TRUE, since its fields cannot be read.
TEST(CharFacts, DescribesEachCharacter) {
  for (const FactsCase& c : kFactsCases) {
    SCOPED_TRACE(c.notation);
    const std::optional<CharFacts> facts = DescribeCodePoint(c.codePoint);
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->codePoint, c.codePoint);
    EXPECT_EQ(facts->notation, c.notation);
    EXPECT_EQ(facts->name, Opt(c.name));
    EXPECT_EQ(facts->utf8, c.utf8);
    EXPECT_EQ(facts->utf16, c.utf16);
    EXPECT_EQ(facts->windows1252, Opt(c.windows1252));
    EXPECT_EQ(facts->htmlNamed, Opt(c.htmlNamed));
    EXPECT_EQ(facts->htmlDecimal, Opt(c.htmlDecimal));
    EXPECT_EQ(facts->htmlHex, Opt(c.htmlHex));
    EXPECT_EQ(facts->url, c.url);
  }
}

TEST(CharFacts, RefusesWhatIsNoCharacter) {
  // Both ends of the surrogate block, the first value past U+10FFFF and the largest char32_t must
  // all be refused.
  for (const char32_t cp : {char32_t{0xD800}, char32_t{0xDBFF}, char32_t{0xDC00}, char32_t{0xDFFF}, char32_t{0x110000},
                            char32_t{0xFFFFFFFF}}) {
    EXPECT_FALSE(DescribeCodePoint(cp)) << std::hex << static_cast<unsigned long>(cp);
  }
  // The code points just beside the surrogate block, and the first outside the Basic Multilingual
  // Plane, are accepted.
  for (const char32_t cp : {char32_t{0xD7FF}, char32_t{0xE000}, char32_t{0x10000}}) {
    EXPECT_TRUE(DescribeCodePoint(cp)) << std::hex << static_cast<unsigned long>(cp);
  }
}

// NUL reads as U+FFFD and the C1 controls as the Windows-1252 characters of the same byte.
TEST(CharFacts, HtmlNumericReferencesOnlyWhereTheyReadBack) {
  // Runs through U+0100 inclusive; for example U+0085 gives readsBack false, as it lies in 80 to
  // 9F, while U+00A0 gives true.
  for (char32_t cp = 0; cp <= 0x100; ++cp) {
    const bool readsBack = cp != 0 && !(cp >= 0x80 && cp <= 0x9F);
    const std::optional<CharFacts> facts = DescribeCodePoint(cp);
    EXPECT_EQ(facts->htmlDecimal.has_value(), readsBack) << std::hex << static_cast<unsigned long>(cp);
    EXPECT_EQ(facts->htmlHex.has_value(), readsBack) << std::hex << static_cast<unsigned long>(cp);
  }
}

TEST(CharNames, NamesEveryControl) {
  // Covers the C0 controls, DEL and the C1 controls: on reaching U+0020 the counter jumps to
  // U+007F, skipping printable ASCII.
  for (char32_t cp = 0; cp <= 0x9F; ++cp) {
    if (cp == 0x20) cp = 0x7F;
    const std::optional<std::string> name = CharacterName(cp);
    ASSERT_TRUE(name) << std::hex << static_cast<unsigned long>(cp);
    // A name in angle brackets would be a placeholder label, not a real name.
    EXPECT_NE(name->front(), '<') << *name;
  }
  EXPECT_EQ(CharacterName(0x0081), "HIGH OCTET PRESET");
  EXPECT_EQ(CharacterName(0x0099), "SINGLE GRAPHIC CHARACTER INTRODUCER");
  EXPECT_EQ(CharacterName(0x000D), "CARRIAGE RETURN");
  EXPECT_EQ(CharacterName(0x001C), "INFORMATION SEPARATOR FOUR");
}

// The Latin-1 names come from a table of our own; ICU has the last word on every one.
TEST(CharNames, Latin1NamesAreUnicodes) {
  // Covers printable ASCII and U+00A0 to U+00FF: reaching U+007F jumps to U+00A0, skipping DEL and
  // the C1 controls.
  for (char32_t cp = 0x20; cp <= 0xFF; ++cp) {
    if (cp == 0x7F) cp = 0xA0;
    char buffer[128];
    UErrorCode status = U_ZERO_ERROR;
    // The returned length, not a terminator, bounds the name taken from the buffer.
    const int32_t length = u_charName(static_cast<UChar32>(cp), U_UNICODE_CHAR_NAME, buffer, sizeof buffer, &status);
    ASSERT_TRUE(U_SUCCESS(status)) << std::hex << static_cast<unsigned long>(cp);
    EXPECT_EQ(CharacterName(cp), std::string(buffer, static_cast<std::size_t>(length)))
        << std::hex << static_cast<unsigned long>(cp);
  }
}

TEST(CharNames, GivesNamesMadeFromTheCodePoint) {
  // Hangul syllable and CJK ideograph names are built from the code point rather than listed;
  // SPACE is the first entry of the Latin-1 range.
  EXPECT_EQ(CharacterName(0xAC00), "HANGUL SYLLABLE GA");
  EXPECT_EQ(CharacterName(0x4E00), "CJK UNIFIED IDEOGRAPH-4E00");
  EXPECT_EQ(CharacterName(0x20), "SPACE");
}

TEST(CharNames, NoneForNoncharactersPrivateUseAndUnassigned) {
  for (const char32_t cp : {char32_t{0xFDD0}, char32_t{0xFDEF}, char32_t{0xFFFF}, char32_t{0x1FFFE}, char32_t{0xF0000},
                            char32_t{0x10FFFD}, char32_t{0xE0000}}) {
    // Each of these must give no name at all, not an empty or made-up one.
    EXPECT_EQ(CharacterName(cp), std::nullopt) << std::hex << static_cast<unsigned long>(cp);
  }
}

}  // namespace
}  // namespace glyphwell
