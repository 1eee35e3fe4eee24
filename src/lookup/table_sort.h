#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/table_kind.h"

namespace glyphwell {

// One sort of a table: by a column (1-based), as numbers or as text.
struct ColumnSort {
  int column;
  bool numeric;
  friend bool operator==(const ColumnSort&, const ColumnSort&) = default;
};

// What a click on a header (1-based column) sorts, and the SortState it leaves; none for a
// column that sorts nothing.
struct HeaderSort {
  ColumnSort sort;
  int sortState;
};
std::optional<HeaderSort> SortForHeader(TableKind table, int column);

// The sort a rebuilt table gets again for the last one asked for (SortState); none leaves the
// rows in walk order.
std::optional<ColumnSort> SortForState(TableKind table, int sortState);

// The order the lists show texts in: character by character, by the characters' code points
// (Windows-1252 bytes are not in that order above 0x7F), a text before any longer one it begins.
bool ShownTextLess(std::string_view a, std::string_view b);

// The rows' new order, as positions into `texts`. Both sorts are stable, so rows with equal texts
// keep their present order (walk order in a freshly built table). The numeric sort compares the
// texts brought to one width, and throws NumericCellError for a text that is no number.
std::vector<std::size_t> TextSortOrder(const std::vector<std::string>& texts, bool descending);
std::vector<std::size_t> NumericTextSortOrder(const std::vector<std::string>& texts, bool descending);

// The codes of a table in the order the sort gives its rows, compared by the column's texts.
std::vector<Code> SortedCodes(TableKind table, const std::vector<Code>& codes, ColumnSort sort, bool descending);

}  // namespace glyphwell
