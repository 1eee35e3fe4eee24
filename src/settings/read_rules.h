#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/table_kind.h"

namespace glyphwell {

// How the texts of the settings file become options. Every rule takes the text as the file read
// gave it (blanks at both ends already removed, "" for an absent key).

// The decimal number at the start of the text: blanks, an optional sign, digits with an optional
// point and fraction. No exponent, no hexadecimal prefix; a text that starts otherwise is 0.
double NumericValue(std::string_view text);

// To the nearest whole number, a half to the even neighbour; clamped to the 32-bit range.
std::int32_t RoundHalfEven(double value);

bool ReadSwitch(std::string_view text);                      // on only for the value 1
TableKind ReadOpenedTable(std::string_view text);            // 1 for anything outside 1..3
int ReadCopyIndex(std::string_view text, int lastIndex);     // 0 for anything outside 0..lastIndex
std::int32_t ReadSelectedItem(std::string_view text);        // the rounded value
std::optional<int> ReadCheckbox(std::string_view text);      // 0, 1 or 2; nothing for another number
std::optional<std::string> ReadFontName(std::string_view text);  // nothing for a blank text
inline constexpr double kLargestFontSize = 72;  // the largest size the font chooser offers
std::optional<double> ReadFontSize(std::string_view text);   // nothing unless above 0 and up to 72; at least 6

}  // namespace glyphwell
