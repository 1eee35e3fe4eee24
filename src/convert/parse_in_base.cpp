#include "convert/parse_in_base.h"

namespace glyphwell {

namespace {

// The value of the digit whose character code is 48 + d, or -1 where the base has no such digit.
int DigitValue(int d, std::int32_t base) {
  switch (base) {
    case 2:
      return IsOutOfRange(d, 0, 1) ? -1 : d;
    case 8:
      return IsOutOfRange(d, 0, 7) ? -1 : d;
    case 16:
      if (IsInRange(d, 0, 9)) return d;
      if (IsInRange(d, 17, 22)) return d - 7;   // A..F
      if (IsInRange(d, 49, 54)) return d - 39;  // a..f
      return -1;
    default:
      return -1;
  }
}

}  // namespace

std::int32_t ParseInBase(std::string_view text, std::int32_t base) {
  // The running power saturates just above the largest number: a zero digit adds nothing at any
  // position, and any other digit at a saturated position overflows.
  constexpr std::int64_t kSaturated = std::int64_t{kLargestNumber} + 1;
  std::int64_t result = 0;
  std::int64_t power = 1;
  const std::size_t n = text.size();
  for (std::size_t position = 0; position < n; ++position) {
    if (position > kLastDigitPosition) throw OverflowError("digit position beyond 32767");
    const int d = static_cast<unsigned char>(text[n - 1 - position]) - 48;
    const int value = DigitValue(d, base);
    if (value < 0) return -1;
    if (value != 0) {
      if (power >= kSaturated) throw OverflowError("number above 2147483647");
      result += value * power;
      if (result > kLargestNumber) throw OverflowError("number above 2147483647");
    }
    power = power * base >= kSaturated ? kSaturated : power * base;
  }
  return static_cast<std::int32_t>(result);
}

}  // namespace glyphwell
