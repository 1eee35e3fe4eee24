/*
 * Turns settings texts into options: NumericValue reads a leading plain decimal, RoundHalfEven
 * makes it a clamped 32-bit integer, and each Read rule adds its own range and fallback. Blank
 * text gives a checkbox 1 and a font name or size nothing.
 */
#include "settings/read_rules.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <limits>

namespace glyphwell {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBlankText(std::string_view text) {
  for (char c : text) {
    if (!IsBlank(c)) return false;
  }
  return true;
}

}  // namespace

double NumericValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t first = i;
  std::size_t digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) ++digits;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i) ++digits;
  }
  // A lone sign or point such as "-." has no digits and reads as 0.
  if (digits == 0) return 0;
  // The span holds only digits and one point, so from_chars reads it exactly and nothing more.
  double value = 0;
  std::from_chars(text.data() + first, text.data() + i, value, std::chars_format::fixed);
  return negative ? -value : value;
}

std::int32_t RoundHalfEven(double value) {
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  if (std::isnan(value)) return 0;
  // nearbyint follows the current rounding mode, so to-nearest (ties to even) is set and the
  // caller's mode restored: 2.5 gives 2, 3.5 gives 4.
  const int oldMode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(value);
  std::fesetround(oldMode);
  // Comparing in double clamps values beyond the range before the cast, e.g. 3e9 becomes
  // 2147483647.
  if (rounded <= kMin) return std::numeric_limits<std::int32_t>::min();
  if (rounded >= kMax) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(rounded);
}

// Compares the unrounded number: "1.0" is on, "1.4" and "0.9" are off.
bool ReadSwitch(std::string_view text) { return NumericValue(text) == 1.0; }

TableKind ReadOpenedTable(std::string_view text) {
  const std::int32_t table = RoundHalfEven(NumericValue(text));
  return IsTableKind(table) ? static_cast<TableKind>(table) : TableKind::Ascii;
}

int ReadCopyIndex(std::string_view text, int lastIndex) {
  const double value = NumericValue(text);
  // The range check runs on the unrounded value, so with lastIndex 2, "2.4" gives 2 but "2.6"
  // gives 0.
  if (value < 0 || value > lastIndex) return 0;
  return RoundHalfEven(value);
}

std::int32_t ReadSelectedItem(std::string_view text) { return RoundHalfEven(NumericValue(text)); }

std::optional<int> ReadCheckbox(std::string_view text) {
  if (IsBlankText(text)) return 1;
  const std::int32_t state = RoundHalfEven(NumericValue(text));
  if (state < 0 || state > 2) return std::nullopt;
  return state;
}

std::optional<std::string> ReadFontName(std::string_view text) {
  if (IsBlankText(text)) return std::nullopt;
  return std::string(text);
}

std::optional<double> ReadFontSize(std::string_view text) {
  if (IsBlankText(text)) return std::nullopt;
  const double size = NumericValue(text);
  // Beyond the largest size the font chooser offers, the lists would show a few giant letters or
  // nothing at all: such a size is left alone like one that is no number.
  if (!(size > 0) || size > kLargestFontSize) return std::nullopt;
  // Sizes above 0 but under 6 are raised to 6: "3" gives 6.0.
  return size < 6 ? 6.0 : size;
}

}  // namespace glyphwell
