#include "details/glyph_picture.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "chars/char_facts.h"
#include "chars/hex_digits.h"

// The C API only: the core links ICU's common library and nothing of its C++ side.
#define U_SHOW_CPLUSPLUS_API 0
#include <unicode/uchar.h>

namespace glyphwell {
namespace {

struct Abbreviation {
  char32_t codePoint;
  std::string_view text;
};

// The abbreviations of Unicode's NameAliases.txt that programmers know these characters by; the
// first one where a character has several. Sorted by code point.
constexpr auto kAbbreviations = std::to_array<Abbreviation>({
    {0x00, "NUL"},   {0x01, "SOH"},   {0x02, "STX"},   {0x03, "ETX"},   {0x04, "EOT"},   {0x05, "ENQ"},
    {0x06, "ACK"},   {0x07, "BEL"},   {0x08, "BS"},    {0x09, "HT"},    {0x0A, "LF"},    {0x0B, "VT"},
    {0x0C, "FF"},    {0x0D, "CR"},    {0x0E, "SO"},    {0x0F, "SI"},    {0x10, "DLE"},   {0x11, "DC1"},
    {0x12, "DC2"},   {0x13, "DC3"},   {0x14, "DC4"},   {0x15, "NAK"},   {0x16, "SYN"},   {0x17, "ETB"},
    {0x18, "CAN"},   {0x19, "EM"},    {0x1A, "SUB"},   {0x1B, "ESC"},   {0x1C, "FS"},    {0x1D, "GS"},
    {0x1E, "RS"},    {0x1F, "US"},    {0x20, "SP"},    {0x7F, "DEL"},   {0x80, "PAD"},   {0x81, "HOP"},
    {0x82, "BPH"},   {0x83, "NBH"},   {0x84, "IND"},   {0x85, "NEL"},   {0x86, "SSA"},   {0x87, "ESA"},
    {0x88, "HTS"},   {0x89, "HTJ"},   {0x8A, "VTS"},   {0x8B, "PLD"},   {0x8C, "PLU"},   {0x8D, "RI"},
    {0x8E, "SS2"},   {0x8F, "SS3"},   {0x90, "DCS"},   {0x91, "PU1"},   {0x92, "PU2"},   {0x93, "STS"},
    {0x94, "CCH"},   {0x95, "MW"},    {0x96, "SPA"},   {0x97, "EPA"},   {0x98, "SOS"},   {0x99, "SGC"},
    {0x9A, "SCI"},   {0x9B, "CSI"},   {0x9C, "ST"},    {0x9D, "OSC"},   {0x9E, "PM"},    {0x9F, "APC"},
    {0xA0, "NBSP"},  {0xAD, "SHY"},   {0x034F, "CGJ"}, {0x061C, "ALM"}, {0x200B, "ZWSP"}, {0x200C, "ZWNJ"},
    {0x200D, "ZWJ"}, {0x200E, "LRM"}, {0x200F, "RLM"}, {0x202A, "LRE"}, {0x202B, "RLE"}, {0x202C, "PDF"},
    {0x202D, "LRO"}, {0x202E, "RLO"}, {0x202F, "NNBSP"}, {0x205F, "MMSP"}, {0x2060, "WJ"}, {0x2066, "LRI"},
    {0x2067, "RLI"}, {0x2068, "FSI"}, {0x2069, "PDI"}, {0xFEFF, "BOM"},
});
static_assert(std::is_sorted(kAbbreviations.begin(), kAbbreviations.end(),
                             [](const Abbreviation& a, const Abbreviation& b) { return a.codePoint < b.codePoint; }));

// Whether a font would draw nothing visible for the character on its own. Private use is left to
// the fonts: icon fonts put their pictures there.
bool DrawsNothing(char32_t codePoint) {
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
  const auto type = u_charType(static_cast<UChar32>(codePoint));
  return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_COMBINING_SPACING_MARK;
}

}  // namespace

GlyphPicture PictureOf(char32_t codePoint) {
  if (DrawsNothing(codePoint)) {
    const auto found = std::lower_bound(kAbbreviations.begin(), kAbbreviations.end(), codePoint,
                                        [](const Abbreviation& a, char32_t cp) { return a.codePoint < cp; });
    if (found != kAbbreviations.end() && found->codePoint == codePoint) return {std::string(found->text), true};
    return {UpperHex(codePoint, 4), true};
  }
  const std::string itself = Utf8Encode(codePoint);
  if (IsCombiningMark(codePoint)) return {Utf8Encode(0x25CC) + itself, false};  // DOTTED CIRCLE
  return {itself, false};
}

}  // namespace glyphwell
