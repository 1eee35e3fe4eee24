#pragma once

// Shared by the character and the key facts, which stand side by side.

#include <string>

namespace glyphwell {

// A value in upper-case hex, padded with zeros to at least minDigits digits.
inline std::string UpperHex(unsigned long value, int minDigits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  do {
    text.insert(text.begin(), kDigits[value % 16]);
    value /= 16;
  } while (value != 0);
  if (static_cast<int>(text.size()) < minDigits) text.insert(0, minDigits - text.size(), '0');
  return text;
}

}  // namespace glyphwell
