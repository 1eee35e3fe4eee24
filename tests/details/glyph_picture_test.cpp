#include <gtest/gtest.h>

#include <string>

#include "details/glyph_picture.h"

#define U_SHOW_CPLUSPLUS_API 0
#include <unicode/uchar.h>

namespace glyphwell {
namespace {

struct PictureCase {
  char32_t codePoint;
  const char* text;  // UTF-8
  bool boxed;
};

// What would draw nothing gets a box with a label; what draws itself, even a glyph a font may
// lack, stays itself.
constexpr PictureCase kCases[] = {
    {U'A', "A", false},
    {0x20AC, "\xE2\x82\xAC", false},
    {0x1F600, "\xF0\x9F\x98\x80", false},
    {0xE000, "\xEE\x80\x80", false},                   // private use: icon fonts draw there
    {0x0301, "\xE2\x97\x8C\xCC\x81", false},           // a combining mark sits on a dotted circle
    {0x20DD, "\xE2\x97\x8C\xE2\x83\x9D", false},       // an enclosing one too
    {0x0000, "NUL", true},
    {0x0019, "EM", true},
    {0x001F, "US", true},
    {0x0020, "SP", true},
    {0x007F, "DEL", true},
    {0x0080, "PAD", true},
    {0x009F, "APC", true},
    {0x00A0, "NBSP", true},
    {0x00AD, "SHY", true},
    {0x200D, "ZWJ", true},
    {0xFEFF, "BOM", true},
    {0x3000, "IDSP", true},                            // a space, by its abbreviation
    {0x2028, "LSEP", true},                            // a line separator
    {0x180E, "MVS", true},                             // a format character
    {0xFE0F, "FE0F", true},                            // a variation selector: ignorable, not a format
    {0x3164, "3164", true},                            // HANGUL FILLER: a letter that shows nothing
    {0x0378, "0378", true},                            // unassigned
    {0xFFFF, "FFFF", true},                            // a noncharacter
    {0xE0001, "E0001", true},                          // more than four digits where the value has them
};

TEST(GlyphPictureTest, DrawsTheCharacterOrALabelledBox) {
  for (const PictureCase& c : kCases) {
    const GlyphPicture picture = PictureOf(c.codePoint);
    EXPECT_EQ(picture.text, c.text) << std::hex << static_cast<unsigned long>(c.codePoint);
    EXPECT_EQ(picture.boxed, c.boxed) << std::hex << static_cast<unsigned long>(c.codePoint);
  }
}

// The Latin-1 rows are told apart without ICU; ICU's properties must agree with every one.
TEST(GlyphPictureTest, Latin1AgreesWithTheUnicodeProperties) {
  for (char32_t cp = 0; cp <= 0xFF; ++cp) {
    const auto type = u_charType(static_cast<UChar32>(cp));
    const bool drawsNothing = type == U_CONTROL_CHAR || type == U_FORMAT_CHAR || type == U_SPACE_SEPARATOR ||
                              u_hasBinaryProperty(static_cast<UChar32>(cp), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    const bool mark = type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_COMBINING_SPACING_MARK;
    EXPECT_FALSE(mark) << std::hex << static_cast<unsigned long>(cp);
    EXPECT_EQ(PictureOf(cp).boxed, drawsNothing) << std::hex << static_cast<unsigned long>(cp);
  }
}

}  // namespace
}  // namespace glyphwell
