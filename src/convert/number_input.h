#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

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

}  // namespace glyphwell
