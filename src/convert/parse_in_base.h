#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace glyphwell {

// A value above 2147483647, or a digit text too long to count its positions.
struct OverflowError : std::overflow_error {
  using std::overflow_error::overflow_error;
};

inline constexpr std::int32_t kLargestNumber = 2147483647;

// Positions are counted in 16 bits: a digit text may reach position 32767, never 32768.
inline constexpr std::size_t kLastDigitPosition = 32767;

constexpr bool IsOutOfRange(std::int64_t x, std::int64_t lo, std::int64_t hi) { return x < lo || x > hi; }
constexpr bool IsInRange(std::int64_t x, std::int64_t lo, std::int64_t hi) { return lo <= x && x <= hi; }

// Reads hexadecimal (upper or lower case letters), octal or binary digits, right to left, so
// whatever goes wrong first on that walk wins: -1 for a bad digit or a base other than 2, 8
// and 16; OverflowError for a value above 2147483647 or a character at position 32768.
// An empty text is 0 whatever the base.
std::int32_t ParseInBase(std::string_view text, std::int32_t base);

}  // namespace glyphwell
