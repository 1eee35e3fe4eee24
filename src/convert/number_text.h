#pragma once

#include <cstdint>
#include <string>

namespace glyphwell {

// Digits only: no prefix, sign, separator or leading zeros; hexadecimal letters upper case.
std::string FormatBinary(std::int32_t value);
std::string FormatHex(std::int32_t value);
std::string FormatOct(std::int32_t value);
std::string FormatDec(std::int32_t value);

}  // namespace glyphwell
