#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glyphwell {

// What can make a code point in a text a surprise: something that cannot be seen, that looks like
// something else, or that is no character at all. The order is the order in which they are named.
enum class CharFlag {
  ZeroWidth,
  BidiControl,
  NonBreakingSpace,
  OtherSpace,
  SoftHyphen,
  ByteOrderMark,
  VariationSelector,
  LineSeparator,
  ParagraphSeparator,
  Invisible,  // ignored by rendering, and none of the above (a Hangul filler, U+034F)
  PrivateUse,
  Unassigned,
  Noncharacter,
  Control,
  Format,  // an invisible formatting character none of the above names
  LoneSurrogate,
};
inline constexpr std::size_t kCharFlagCount = static_cast<std::size_t>(CharFlag::LoneSurrogate) + 1;

using CharFlagSet = std::bitset<kCharFlagCount>;

inline bool Has(const CharFlagSet& flags, CharFlag flag) { return flags.test(static_cast<std::size_t>(flag)); }

// The flags of one code point, on its own (a byte order mark is flagged wherever it stands). A
// surrogate code point can only come from a UTF-16 unit without its partner, so it is a lone
// surrogate. Every control is flagged, TAB and LF too: a text's own line breaks are worth seeing.
// Nothing for an ordinary character (the ASCII space is one) and for values above U+10FFFF.
CharFlagSet FlagsOf(char32_t codePoint);

std::string_view CharFlagName(CharFlag flag);         // "zero width"
std::string_view CharFlagExplanation(CharFlag flag);  // why a reader should care, one sentence

// The names of a code point's flags in order; empty for an ordinary character.
std::vector<std::string_view> CharFlags(char32_t codePoint);
// The names joined by ", ".
std::string CharFlagsText(const CharFlagSet& flags);

// How a list shows the code point in UTF-8 so that it can be seen: the character itself where it
// draws something; a combining mark on a dotted circle; a control, space or invisible character
// by a short name in angle brackets ("<NBSP>", "<LF>", "<VS16>"), or by its number ("<U+2061>")
// where it has no short name. Never the raw invisible character.
std::string ShownForm(char32_t codePoint);

// The abbreviation programmers know an invisible or control character by ("NUL", "NBSP", "ZWJ").
std::optional<std::string_view> ShortNameOf(char32_t codePoint);

}  // namespace glyphwell
