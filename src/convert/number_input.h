#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glyphwell {

// The converter's number systems by their list index.
enum NumberSystem : int { kDecimalSystem = 0, kHexadecimalSystem = 1, kOctalSystem = 2, kBinarySystem = 3 };

// The longest number text the converter accepts: positions are counted in 16 bits.
inline constexpr std::size_t kLongestNumberText = 32767;

// The 0-based position of the first character the system does not allow (no sign, blank, point
// or prefix in any system), or none when every character is allowed. A text longer than
// kLongestNumberText is refused at the first position beyond it; an unknown system allows nothing.
std::optional<std::size_t> FirstRejectedCharacter(std::string_view text, int system);

// A text of decimal digits: an empty text is 0, -1 for any other character, OverflowError above
// 2147483647. Leading zeros are harmless however many there are.
std::int32_t ParseDecimalText(std::string_view text);

// The value of the converter's number box in the chosen system (decimal, or ParseInBase in 16, 8
// or 2); -1 for a bad digit or system, OverflowError above 2147483647.
std::int32_t ReadNumber(std::string_view text, int system);

// What a number text typed or pasted into the converter comes to, read against the system on show.
//
// A text may name its own base: a prefix 0x, U+ or &H (hexadecimal), 0o (octal) or 0b (binary),
// or a trailing h (hexadecimal), all in either case. The rules never change the meaning of a text
// the system on show can read:
//  1. A text of digits of the system on show is read as it stands, marker or not: in Hexadecimal
//     0b1 is the number B1, and 0B1F too.
//  2. Otherwise a text that starts with a prefix names its base; it is taken when every character
//     after the prefix is a digit of that base (none yet counts: 0x alone waits for its digits).
//     When not, and rule 3 does not read it either (0Bh), it is refused, measured against the
//     prefix's base.
//  3. Otherwise a text that ends in h is taken as hexadecimal when there is at least one character
//     before the h and all of them are hexadecimal digits (1Bh). Without them the h is simply one
//     more refused character.
//  4. Otherwise a lone U or & waits for the rest of its prefix, since neither is a digit anywhere.
//  5. Anything else is refused, measured against the system on show.
struct NumberEntry {
  enum class Outcome {
    Digits,       // digits of the system on show: keep the text as it is
    Marked,       // a marked number: show `system` and keep `digits`
    PrefixStart,  // the first character of a prefix: keep the text, no digits yet
    Refused,      // characters that are no digits of `system`
    TooLong,      // digits beyond kLongestNumberText
  };
  Outcome outcome = Outcome::Digits;
  int system = kDecimalSystem;       // the system the text is read in: its marker's, or the one on show
  std::string digits;                // Digits, Marked: the digits to keep, without any marker
  std::string_view marker;           // Marked, PrefixStart: "0x", "0b", "0o", "U+", "&H" or "h"
  bool trailing = false;             // Marked: the marker is the trailing h
  std::size_t position = 0;          // Refused, TooLong: where the first refused character stands
  std::vector<char32_t> refused;     // Refused: each refused character once, in order of appearance
};

// Reads a UTF-8 text. Every character before the first refused one is ASCII, so `position` counts
// characters in UTF-8 and in UTF-16 alike.
NumberEntry ReadNumberEntry(std::string_view text, int system);

// Whether the text is a lone U or & (either case): the first character of a prefix.
bool IsPrefixStart(std::string_view text);

// The note shown beside the number box, in UTF-8: what a marker did, or which characters were
// refused and why ("x is not a decimal digit"); empty for plain digits.
std::string NumberEntryNote(const NumberEntry& entry);

}  // namespace glyphwell
