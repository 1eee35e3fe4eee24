#include "details/glyph_picture.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "chars/char_facts.h"
#include "chars/char_flags.h"
#include "base/hex_digits.h"

// The C API only: the core links ICU's common library and nothing of its C++ side.
#define U_SHOW_CPLUSPLUS_API 0
#include <unicode/uchar.h>

namespace glyphwell {
namespace {

// Among U+0000-U+00FF only the controls, the two spaces and the soft hyphen draw nothing, and
// none is a mark. The tables' rows are told without ICU's property data: the pane shows one as soon
// as the window is up, and the data's first read costs a quarter of a megabyte resident.
bool Latin1DrawsNothing(char32_t codePoint) {
  return codePoint <= 0x20 || (codePoint >= 0x7F && codePoint <= 0xA0) || codePoint == 0xAD;
}

// Whether a font would draw nothing visible for the character on its own. Private use is left to
// the fonts: icon fonts put their pictures there.
bool DrawsNothing(char32_t codePoint) {
  if (codePoint <= 0xFF) return Latin1DrawsNothing(codePoint);
  const auto cp = static_cast<UChar32>(codePoint);
  switch (u_charType(cp)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_UNASSIGNED:  // noncharacters too
      return true;
    default:
      return u_hasBinaryProperty(cp, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
  }
}

bool IsCombiningMark(char32_t codePoint) {
  if (codePoint <= 0xFF) return false;
  const auto type = u_charType(static_cast<UChar32>(codePoint));
  return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_COMBINING_SPACING_MARK;
}

}  // namespace

GlyphPicture PictureOf(char32_t codePoint) {
  if (DrawsNothing(codePoint)) {
    if (const auto shortName = ShortNameOf(codePoint)) return {std::string(*shortName), true};
    return {UpperHex(codePoint, 4), true};
  }
  const std::string itself = Utf8Encode(codePoint);
  if (IsCombiningMark(codePoint)) return {Utf8Encode(0x25CC) + itself, false};  // DOTTED CIRCLE
  return {itself, false};
}

}  // namespace glyphwell
