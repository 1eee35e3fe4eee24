#pragma once

#include "tables/table_kind.h"

namespace glyphwell {

class DesktopServices;
class MainWindow;
class TableList;

// Sort order codes, as the list control knows them.
inline constexpr int kSortAscending = 3;
inline constexpr int kSortDescending = 4;
// Sort kinds of SortListColumn.
inline constexpr int kSortAsText = 0;
inline constexpr int kSortAsNumbers = 1;

// Header clicks sort the table on show; the list's own click-to-sort stays off, so a second click
// on the same header sorts ascending again instead of reversing.
void ConnectSortHeader(MainWindow& window, TableList* list);

// Sorts the table on show by the clicked column (1-based) and records the kind in SortState.
void SortByHeader(MainWindow& window, int column);

// Re-sorts a rebuilt table by the last sort asked for (AppState::SortState).
void ReapplySort(MainWindow& window, TableKind table);

// Sorts by one column (1-based) as text or as numbers, in the order 3 ascending, 4 descending, or
// anything else the order the list last had. False after a failure, which it reports.
bool SortListColumn(DesktopServices& services, TableList* list, int column, int kind, int order);

}  // namespace glyphwell
