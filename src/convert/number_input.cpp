#include "convert/number_input.h"

#include "convert/parse_in_base.h"

namespace glyphwell {

namespace {

bool IsAllowed(unsigned char c, int system) {
  switch (system) {
    case kDecimalSystem:
      return IsInRange(c, '0', '9');
    case kHexadecimalSystem:
      return IsInRange(c, '0', '9') || IsInRange(c, 'A', 'F') || IsInRange(c, 'a', 'f');
    case kOctalSystem:
      return IsInRange(c, '0', '7');
    case kBinarySystem:
      return IsInRange(c, '0', '1');
    default:
      return false;
  }
}

}  // namespace

std::optional<std::size_t> FirstRejectedCharacter(std::string_view text, int system) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i >= kLongestNumberText || !IsAllowed(static_cast<unsigned char>(text[i]), system)) return i;
  }
  return std::nullopt;
}

std::int32_t ParseDecimalText(std::string_view text) {
  std::int64_t value = 0;
  for (char c : text) {
    if (!IsInRange(c, '0', '9')) return -1;
    value = value * 10 + (c - '0');
    if (value > kLargestNumber) throw OverflowError("number above 2147483647");
  }
  return static_cast<std::int32_t>(value);
}

std::int32_t ReadNumber(std::string_view text, int system) {
  switch (system) {
    case kDecimalSystem:
      return ParseDecimalText(text);
    case kHexadecimalSystem:
      return ParseInBase(text, 16);
    case kOctalSystem:
      return ParseInBase(text, 8);
    case kBinarySystem:
      return ParseInBase(text, 2);
    default:
      return -1;
  }
}

}  // namespace glyphwell
