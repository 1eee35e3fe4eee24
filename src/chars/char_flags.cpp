/*
 * Tells which code points in a text may surprise a reader, and how a list can show them. FlagsOf
 * settles each code point with one ICU general-category lookup plus a few binary properties. The
 * names and explanations come from kFlagTexts, indexed by the CharFlag value. ShownForm combines a
 * sorted short-name table, the variation-selector numbering and FlagsOf to turn any code point
 * into something visible.
 */
#include "chars/char_flags.h"

#include <algorithm>
#include <array>

#include "chars/char_facts.h"
#include "base/hex_digits.h"

// The C API only: the core links ICU's common library and nothing of its C++ side.
#define U_SHOW_CPLUSPLUS_API 0
#include <unicode/uchar.h>

namespace glyphwell {
namespace {

// One row per flag: the name that lists show and the sentence that explains it.
struct FlagText {
  std::string_view name;
  std::string_view explanation;
};

// Indexed by the CharFlag value, so the rows must stay in the enum's order; CharFlags and
// CharFlagsText rely on that to name flags in order.
constexpr std::array<FlagText, kCharFlagCount> kFlagTexts = {{
    {"zero width", "Takes no room at all: it cannot be seen, yet it splits words and breaks comparisons."},
    {"bidirectional control",
     "Changes the direction of the text around it: code can read differently from how it runs."},
    {"non-breaking space", "Looks like a space but is none to most parsers; it keeps words on one line."},
    {"other space", "A space of some other width: it looks like the ASCII space but is not one."},
    {"soft hyphen", "Shows only where a line breaks after it; otherwise it is invisible."},
    {"byte order mark",
     "Marks the encoding at the start of a file; anywhere else it is an invisible zero-width no-break space."},
    {"variation selector", "Invisible on its own: it picks a glyph variant of the character before it."},
    {"line separator", "Breaks a line in some programs and not in others; older JavaScript takes it as a line end."},
    {"paragraph separator",
     "Breaks a paragraph in some programs and not in others; older JavaScript takes it as a line end."},
    {"invisible", "Displays ignore it: it shows nothing, yet it is there."},
    {"private use", "Means only what the programs and fonts that use it agree on; elsewhere it shows as a box."},
    {"unassigned", "Not a character yet: Unicode has assigned nothing to this code point."},
    {"noncharacter", "Reserved never to be a character; it does not belong in text that is exchanged."},
    {"control", "A control code, not a printable character."},
    {"format", "An invisible character that changes how the text around it is shaped or read."},
    {"lone surrogate",
     "Half of a UTF-16 pair without its other half: no character, and nothing UTF-8 can encode."},
}};

constexpr char32_t kByteOrderMark = 0xFEFF;

// U+200B to U+200D and U+2060: ZWSP, ZWNJ, ZWJ and WJ in the short-name table.
bool IsZeroWidth(char32_t cp) { return (cp >= 0x200B && cp <= 0x200D) || cp == 0x2060; }
// NBSP, FSP and NNBSP in the short-name table; every other space separator but the ASCII space
// counts as another space.
bool IsNonBreakingSpace(char32_t cp) { return cp == 0x00A0 || cp == 0x2007 || cp == 0x202F; }

bool HasProperty(char32_t cp, UProperty property) {
  return u_hasBinaryProperty(static_cast<UChar32>(cp), property) != 0;
}

struct ShortName {
  char32_t codePoint;
  std::string_view name;
};

// The controls' abbreviations of ISO 6429 and the usual ones of the invisible characters, sorted.
constexpr auto kShortNames = std::to_array<ShortName>({
    {0x00, "NUL"},    {0x01, "SOH"},    {0x02, "STX"},    {0x03, "ETX"},    {0x04, "EOT"},    {0x05, "ENQ"},
    {0x06, "ACK"},    {0x07, "BEL"},    {0x08, "BS"},     {0x09, "TAB"},    {0x0A, "LF"},     {0x0B, "VT"},
    {0x0C, "FF"},     {0x0D, "CR"},     {0x0E, "SO"},     {0x0F, "SI"},     {0x10, "DLE"},    {0x11, "DC1"},
    {0x12, "DC2"},    {0x13, "DC3"},    {0x14, "DC4"},    {0x15, "NAK"},    {0x16, "SYN"},    {0x17, "ETB"},
    {0x18, "CAN"},    {0x19, "EM"},     {0x1A, "SUB"},    {0x1B, "ESC"},    {0x1C, "FS"},     {0x1D, "GS"},
    {0x1E, "RS"},     {0x1F, "US"},     {0x20, "SP"},     {0x7F, "DEL"},    {0x80, "PAD"},    {0x81, "HOP"},
    {0x82, "BPH"},    {0x83, "NBH"},    {0x84, "IND"},    {0x85, "NEL"},    {0x86, "SSA"},    {0x87, "ESA"},
    {0x88, "HTS"},    {0x89, "HTJ"},    {0x8A, "VTS"},    {0x8B, "PLD"},    {0x8C, "PLU"},    {0x8D, "RI"},
    {0x8E, "SS2"},    {0x8F, "SS3"},    {0x90, "DCS"},    {0x91, "PU1"},    {0x92, "PU2"},    {0x93, "STS"},
    {0x94, "CCH"},    {0x95, "MW"},     {0x96, "SPA"},    {0x97, "EPA"},    {0x98, "SOS"},    {0x99, "SGC"},
    {0x9A, "SCI"},    {0x9B, "CSI"},    {0x9C, "ST"},     {0x9D, "OSC"},    {0x9E, "PM"},     {0x9F, "APC"},
    {0xA0, "NBSP"},   {0xAD, "SHY"},    {0x034F, "CGJ"},  {0x061C, "ALM"},  {0x180E, "MVS"},  {0x2000, "NQSP"},
    {0x2001, "MQSP"}, {0x2002, "ENSP"}, {0x2003, "EMSP"}, {0x2004, "3/MSP"}, {0x2005, "4/MSP"}, {0x2006, "6/MSP"},
    {0x2007, "FSP"},  {0x2008, "PSP"},  {0x2009, "THSP"}, {0x200A, "HSP"},  {0x200B, "ZWSP"}, {0x200C, "ZWNJ"},
    {0x200D, "ZWJ"},  {0x200E, "LRM"},  {0x200F, "RLM"},  {0x2028, "LSEP"}, {0x2029, "PSEP"}, {0x202A, "LRE"},
    {0x202B, "RLE"},  {0x202C, "PDF"},  {0x202D, "LRO"},  {0x202E, "RLO"},  {0x202F, "NNBSP"}, {0x205F, "MMSP"},
    {0x2060, "WJ"},   {0x2066, "LRI"},  {0x2067, "RLI"},  {0x2068, "FSI"},  {0x2069, "PDI"},  {0x3000, "IDSP"},
    {0xFEFF, "BOM"},
});
// ShortNameOf uses a binary search, so an entry added out of order stops the build here instead of
// going unfound.
static_assert(std::is_sorted(kShortNames.begin(), kShortNames.end(),
                             [](const ShortName& a, const ShortName& b) { return a.codePoint < b.codePoint; }));

std::string Bracketed(std::string_view name) { return "<" + std::string(name) + ">"; }

}  // namespace

CharFlagSet FlagsOf(char32_t cp) {
  // Each path below sets at most one flag, so the set holds one flag or none.
  CharFlagSet flags;
  // Most of a pasted text is printable ASCII; it need not ask ICU anything.
  if ((cp > U' ' && cp < 0x7F) || cp > 0x10FFFF) return flags;
  auto set = [&flags](CharFlag flag) { flags.set(static_cast<std::size_t>(flag)); };

  // One look at the general category settles most code points; the specific flags say more than
  // the category would, so each replaces it.
  switch (u_charType(static_cast<UChar32>(cp))) {
    // Only format characters that none of the earlier checks names fall to Format: U+2061 becomes
    // Format, while U+200E, a bidi control, does not.
    case U_FORMAT_CHAR:
      if (IsZeroWidth(cp)) set(CharFlag::ZeroWidth);
      else if (HasProperty(cp, UCHAR_BIDI_CONTROL)) set(CharFlag::BidiControl);
      else if (cp == 0x00AD) set(CharFlag::SoftHyphen);
      else if (cp == kByteOrderMark) set(CharFlag::ByteOrderMark);
      else set(CharFlag::Format);
      break;
    case U_SPACE_SEPARATOR:
      if (IsNonBreakingSpace(cp)) set(CharFlag::NonBreakingSpace);
      else if (cp != U' ') set(CharFlag::OtherSpace);
      break;
    // Noncharacters such as U+FFFE come in with the unassigned category; the property tells them
    // apart.
    case U_UNASSIGNED:
      set(HasProperty(cp, UCHAR_NONCHARACTER_CODE_POINT) ? CharFlag::Noncharacter : CharFlag::Unassigned);
      break;
    // Marks and letters that draw nothing: variation selectors, the grapheme joiner, Hangul fillers.
    case U_NON_SPACING_MARK:
    // Any other mark or letter draws something and stays unflagged.
    case U_OTHER_LETTER:
      if (HasProperty(cp, UCHAR_VARIATION_SELECTOR)) set(CharFlag::VariationSelector);
      else if (HasProperty(cp, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) set(CharFlag::Invisible);
      break;
    case U_LINE_SEPARATOR: set(CharFlag::LineSeparator); break;
    case U_PARAGRAPH_SEPARATOR: set(CharFlag::ParagraphSeparator); break;
    case U_PRIVATE_USE_CHAR: set(CharFlag::PrivateUse); break;
    case U_CONTROL_CHAR: set(CharFlag::Control); break;
    case U_SURROGATE: set(CharFlag::LoneSurrogate); break;
    // Every other category leaves the set empty; this includes spacing and enclosing marks, which
    // do have a look of their own.
    default: break;
  }
  return flags;
}

std::string_view CharFlagName(CharFlag flag) { return kFlagTexts[static_cast<std::size_t>(flag)].name; }

std::string_view CharFlagExplanation(CharFlag flag) {
  return kFlagTexts[static_cast<std::size_t>(flag)].explanation;
}

// Since FlagsOf sets at most one flag, this list holds at most one name.
std::vector<std::string_view> CharFlags(char32_t codePoint) {
  const CharFlagSet flags = FlagsOf(codePoint);
  std::vector<std::string_view> names;
  for (std::size_t i = 0; i < kCharFlagCount; ++i) {
    if (flags.test(i)) names.push_back(kFlagTexts[i].name);
  }
  return names;
}

// This takes a set, which may gather the flags of many code points; the names then come in enum
// order, and an empty set gives "".
std::string CharFlagsText(const CharFlagSet& flags) {
  std::string text;
  for (std::size_t i = 0; i < kCharFlagCount; ++i) {
    if (!flags.test(i)) continue;
    if (!text.empty()) text += ", ";
    text += kFlagTexts[i].name;
  }
  return text;
}

std::optional<std::string_view> ShortNameOf(char32_t cp) {
  // lower_bound finds the first entry that is not below cp, and only an exact match counts: U+00A1
  // lands on SHY's entry and returns nothing.
  const auto shortName =
      std::lower_bound(kShortNames.begin(), kShortNames.end(), cp,
                       [](const ShortName& entry, char32_t value) { return entry.codePoint < value; });
  if (shortName != kShortNames.end() && shortName->codePoint == cp) return shortName->name;
  return std::nullopt;
}

std::string ShownForm(char32_t cp) {
  // Short names are checked first, so U+00A0 shows as "<NBSP>" and U+0020 as "<SP>", not by
  // number.
  if (const auto shortName = ShortNameOf(cp)) return Bracketed(*shortName);
  // U+FE00 to U+FE0F are VS1 to VS16, so U+FE0F gives 0xF + 1 and shows as "<VS16>". The
  // supplementary range goes on from VS17, so U+E0100 shows as "<VS17>". Both are checked before
  // FlagsOf, which would show them by number.
  if (cp >= 0xFE00 && cp <= 0xFE0F) return Bracketed("VS" + std::to_string(cp - 0xFE00 + 1));
  if (cp >= 0xE0100 && cp <= 0xE01EF) return Bracketed("VS" + std::to_string(cp - 0xE0100 + 17));
  // FlagsOf returns nothing above U+10FFFF, so without this check such a value would reach
  // Utf8Encode.
  if (cp > 0x10FFFF) return Bracketed("?");

  const CharFlagSet flags = FlagsOf(cp);
  // Private use stays itself: an icon font may well draw it.
  if (flags.any() && !Has(flags, CharFlag::PrivateUse)) return Bracketed("U+" + UpperHex(cp, 4));

  const int category = u_charType(static_cast<UChar32>(cp));
  // Alone in a cell a mark would sit on nothing, or on the cell's edge.
  if (category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK || category == U_COMBINING_SPACING_MARK) {
    // The dotted circle gives the mark a base to sit on.
    return "\u25CC" + Utf8Encode(cp);
  }
  return Utf8Encode(cp);
}

}  // namespace glyphwell
