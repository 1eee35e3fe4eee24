/*
 * Sorts a column of numbers with a text sort. WidestWholePart measures the widest whole-number
 * part, PadForNumericSort brings every cell to that width with leading zeros, and NumericSortOrder
 * stably sorts positions by the padded texts. A non-empty cell that CellNumber rejects throws
 * NumericCellError with code 13 as soon as it is measured or padded.
 */
#include "lookup/numeric_sort.h"

#include <algorithm>
#include <charconv>
#include <numeric>

#include <cmath>
#include <cstdio>

namespace glyphwell {

namespace {

constexpr int kTypeMismatch = 13;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct Reading {
  double value = 0;
  std::size_t end = 0;   // first character not read
  bool digits = false;   // at least one digit was read
};

// Blanks, an optional sign, digits, an optional point and digits: as far as the text fits that.
Reading ReadLeadingNumber(std::string_view text) {
  // "  -12.5x" reads -12.5 with end 7; ".5" reads 0.5; "-" and "." read no digits.
  Reading r;
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    r.value = r.value * 10 + (text[i] - '0');
    r.digits = true;
  }
  // Digits after the point are read only when a digit follows it; a point with no digit after it
  // is consumed only after leading digits, so "." alone reads nothing.
  if (i < text.size() && text[i] == '.' && i + 1 < text.size() && IsDigit(text[i + 1])) {
    double scale = 0.1;
    for (++i; i < text.size() && IsDigit(text[i]); ++i, scale /= 10) r.value += (text[i] - '0') * scale;
    r.digits = true;
  } else if (r.digits && i < text.size() && text[i] == '.') {
    ++i;  // "12." reads as 12
  }
  if (negative) r.value = -r.value;
  r.end = i;
  return r;
}

std::string NumberText(double value) {
  if (value == 0) return "0";  // never "-0"
  char buffer[64];
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    // Whole numbers are all a table holds; integer digits are exact here and far cheaper than printf.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
    return std::string(buffer, result.ptr);
  } else {
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
  }
  return buffer;
}

double RequireNumber(std::string_view cell) {
  const auto number = CellNumber(cell);
  if (!number) throw NumericCellError(kTypeMismatch);
  return *number;
}

// The sign is counted too: "-3.5" floors to -4, giving 2, and "42.9" gives 2.
std::size_t WholePartLength(std::string_view cell) { return NumberText(std::floor(RequireNumber(cell))).size(); }

}  // namespace

std::optional<double> CellNumber(std::string_view text) {
  const Reading r = ReadLeadingNumber(text);
  if (!r.digits) return std::nullopt;
  std::size_t i = r.end;
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i != text.size()) return std::nullopt;
  return r.value;
}

std::size_t WidestWholePart(const std::vector<std::string>& cells) {
  std::size_t widest = 0;
  for (const std::string& cell : cells) {
    // Empty cells are skipped, so they never throw.
    if (!cell.empty()) widest = std::max(widest, WholePartLength(cell));
  }
  return widest;
}

std::string PadForNumericSort(std::string_view cell, std::size_t widest) {
  if (cell.empty()) return "0";
  const std::size_t length = WholePartLength(cell);
  // With widest 3, "7" becomes "007" and "12.5" becomes "012.5".
  std::string padded(length < widest ? widest - length : 0, '0');
  padded += cell;
  return padded;
}

std::vector<std::size_t> NumericSortOrder(const std::vector<std::string>& padded, bool descending) {
  std::vector<std::size_t> order(padded.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&padded, descending](std::size_t a, std::size_t b) {
    // Swapping the operands for descending keeps the sort stable, so equal texts stay in their
    // present order either way; {"012","003","012"} ascending gives {1, 0, 2}.
    return descending ? padded[b] < padded[a] : padded[a] < padded[b];
  });
  return order;
}

}  // namespace glyphwell
