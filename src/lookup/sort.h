#pragma once

#include <optional>

#include "base/table_kind.h"

namespace glyphwell {

class DesktopServices;
class TableList;

// Sort order codes, as the list control knows them.
inline constexpr int kSortAscending = 3;
inline constexpr int kSortDescending = 4;
// Sort kinds of SortListColumn.
inline constexpr int kSortAsText = 0;
inline constexpr int kSortAsNumbers = 1;

// Header clicks arrive as sectionClicked; the list's own click-to-sort stays off, so a second click
// on the same header sorts ascending again instead of reversing.
void PrepareSortHeader(TableList* list);

// Sorts the list by the clicked column (1-based); the sort state to record, none for a column
// that does not sort.
std::optional<std::int16_t> SortByHeader(DesktopServices& services, TableList* list, int column);

// Re-sorts a rebuilt list by the last sort asked for (a recorded sort state).
void ReapplySort(DesktopServices& services, TableList* list, std::int16_t sortState);

// Sorts by one column (1-based) as text or as numbers, in the order 3 ascending, 4 descending, or
// anything else the order the list last had. False after a failure, which it reports.
bool SortListColumn(DesktopServices& services, TableList* list, int column, int kind, int order);

}  // namespace glyphwell
