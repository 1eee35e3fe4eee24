/*
 * Decides what each table's headers sort and computes the sorted order of a table's row codes.
 * SortForHeader folds several headers onto one sort and a state: 1 sorts by the decimal column as
 * numbers, 2 by the character column as text, 3 by the HTML table's fourth column as text.
 * SortForState maps a recorded state back to a sort for a rebuilt table. SortedCodes takes each
 * code's text in the sort column, orders the positions with a stable text or numeric sort, and
 * maps them back to codes.
 */
#include "lookup/table_sort.h"

#include <algorithm>
#include <numeric>

#include "lookup/numeric_sort.h"
#include "tables/ansi.h"
#include "tables/table_data.h"

namespace glyphwell {

namespace {

constexpr int kDecColumn = 1;
constexpr int kCharColumn = 2;  // Constant in the key table
constexpr int kHtml2Column = 4;

constexpr ColumnSort kByDec{kDecColumn, true};
constexpr ColumnSort kByChar{kCharColumn, false};

// Positions 0 to count-1 sorted by less; descending swaps the arguments rather than reversing the
// result, so rows that compare equal keep their input order in both directions.
template <typename Less>
std::vector<std::size_t> StableOrder(std::size_t count, bool descending, Less less) {
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return descending ? less(b, a) : less(a, b); });
  return order;
}

}  // namespace

std::optional<HeaderSort> SortForHeader(TableKind table, int column) {
  switch (table) {
    case TableKind::Ascii:
      // ASCII columns 1, 3, 4 and 5 all sort by the decimal column; columns 2 and 6 sort by the
      // character column.
      if (column == 1 || column == 3 || column == 4 || column == 5) return HeaderSort{kByDec, 1};
      if (column == 2 || column == 6) return HeaderSort{kByChar, 2};
      break;
    case TableKind::Html:
      if (column == 1 || column == 3) return HeaderSort{kByDec, 1};
      if (column == 2 || column == 5) return HeaderSort{kByChar, 2};
      if (column == 4) return HeaderSort{{kHtml2Column, false}, 3};
      break;
    case TableKind::VirtualKey:
      if (column == 1 || column == 3) return HeaderSort{kByDec, 1};
      // Key table columns 2 and 4 sort by their own text but both record state 2.
      if (column == 2 || column == 4) return HeaderSort{{column, false}, 2};
      break;
  }
  return std::nullopt;
}

std::optional<ColumnSort> SortForState(TableKind table, int sortState) {
  switch (sortState) {
    case 1: return kByDec;
    // The state keeps only that a text column was sorted; the column shown first stands for it.
    case 2: return kByChar;
    // State 3 only means something for the HTML table; for the other tables it gives no sort.
    case 3:
      if (table == TableKind::Html) return ColumnSort{kHtml2Column, false};
      break;
    default: break;
  }
  return std::nullopt;
}

bool ShownTextLess(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // Bytes are cast to unsigned char first so that bytes above 0x7F reach AnsiToCodePoint as 128
    // to 255, not as negative values.
    return AnsiToCodePoint(static_cast<unsigned char>(x)) < AnsiToCodePoint(static_cast<unsigned char>(y));
  });
}

std::vector<std::size_t> TextSortOrder(const std::vector<std::string>& texts, bool descending) {
  return StableOrder(texts.size(), descending,
                     [&texts](std::size_t a, std::size_t b) { return ShownTextLess(texts[a], texts[b]); });
}

std::vector<std::size_t> NumericTextSortOrder(const std::vector<std::string>& texts, bool descending) {
  const std::size_t widest = WidestWholePart(texts);
  std::vector<std::string> padded;
  padded.reserve(texts.size());
  for (const std::string& text : texts) padded.push_back(PadForNumericSort(text, widest));
  return NumericSortOrder(padded, descending);
}

std::vector<Code> SortedCodes(TableKind table, const std::vector<Code>& codes, ColumnSort sort, bool descending) {
  std::vector<std::string> texts;
  texts.reserve(codes.size());
  // Precondition: sort.column lies between 1 and the number of texts RowTexts gives for the table;
  // the text is moved out of the returned row.
  for (Code code : codes) texts.push_back(std::move(RowTexts(table, code)[static_cast<std::size_t>(sort.column - 1)]));
  const std::vector<std::size_t> order =
      sort.numeric ? NumericTextSortOrder(texts, descending) : TextSortOrder(texts, descending);
  std::vector<Code> sorted;
  sorted.reserve(codes.size());
  // order holds positions into codes: for codes {65, 66} and order {1, 0} the result is {66, 65}.
  for (std::size_t row : order) sorted.push_back(codes[row]);
  return sorted;
}

}  // namespace glyphwell
