/*
 * Names the character that a converted number stands for. It checks the range, then the surrogate
 * or noncharacter flags, then the Unicode name, then private use.
 */
#include "convert/value_character.h"

#include "base/hex_digits.h"
#include "chars/char_flags.h"
#include "chars/char_names.h"

namespace glyphwell {

std::optional<std::string> ValueCharacterText(std::int64_t value) {
  // Checked before the cast, so an out-of-range 64-bit value never becomes a char32_t.
  if (value < 0 || value > 0x10FFFF) return std::nullopt;
  const auto codePoint = static_cast<char32_t>(value);
  const CharFlagSet flags = FlagsOf(codePoint);
  if (Has(flags, CharFlag::LoneSurrogate) || Has(flags, CharFlag::Noncharacter)) return "not a character";
  const std::string notation = "U+" + UpperHex(codePoint, 4);
  // A name takes precedence over the private-use wording.
  if (const std::optional<std::string> name = CharacterName(codePoint)) return notation + ' ' + *name;
  if (Has(flags, CharFlag::PrivateUse)) return notation + " private use";
  return notation + " unassigned";
}

}  // namespace glyphwell
