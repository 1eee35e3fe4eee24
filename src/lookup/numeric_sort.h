#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>


namespace glyphwell {

// A cell of a column sorted as numbers that does not read as a number. `number` is the code the
// sort's error message shows beside the description.
struct NumericCellError : std::runtime_error {
  explicit NumericCellError(int errorNumber) : std::runtime_error("Type mismatch"), number(errorNumber) {}
  int number;
};

// The whole text as a number: blanks around it, an optional sign, digits with an optional point
// and digits after it (or a point and digits). No value for anything else, the empty text included.
std::optional<double> CellNumber(std::string_view text);

// The list sorts text only, so a column of numbers is sorted by bringing every cell to one width
// with leading zeros and sorting those texts; the cells themselves never change.
// The length of the longest whole-number part among the non-empty cells (0 when all are empty).
std::size_t WidestWholePart(const std::vector<std::string>& cells);
// A cell made ready for the text sort: "0" for an empty cell, otherwise zeros before the whole
// text until its whole-number part is `widest` long.
std::string PadForNumericSort(std::string_view cell, std::size_t widest);
// The rows' order after a text sort of the padded cells, as positions into `padded`: ascending
// (or descending) by text, rows with equal texts keeping their present order.
std::vector<std::size_t> NumericSortOrder(const std::vector<std::string>& padded, bool descending);

}  // namespace glyphwell
