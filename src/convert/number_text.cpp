/*
 * Writes a value as upper-case digits in base 2, 8, 10 or 16; all four formats go through
 * FormatInBase.
 */
#include "convert/number_text.h"

#include <algorithm>

namespace glyphwell {

namespace {

std::string FormatInBase(std::int32_t value, std::int32_t base) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // The callers hand in 0..2147483647; a negative value is taken by its magnitude's bits.
  auto rest = static_cast<std::uint32_t>(value);
  std::string text;
  // The do-while writes 0 as "0", not as an empty text. Digits come least significant first and
  // are reversed afterwards: 26 in base 16 gives A then 1, which becomes 1A.
  do {
    text.push_back(kDigits[rest % static_cast<std::uint32_t>(base)]);
    rest /= static_cast<std::uint32_t>(base);
  } while (rest != 0);
  std::reverse(text.begin(), text.end());
  return text;
}

}  // namespace

std::string FormatBinary(std::int32_t value) { return FormatInBase(value, 2); }
std::string FormatHex(std::int32_t value) { return FormatInBase(value, 16); }
std::string FormatOct(std::int32_t value) { return FormatInBase(value, 8); }
std::string FormatDec(std::int32_t value) { return FormatInBase(value, 10); }

}  // namespace glyphwell
