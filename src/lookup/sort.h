#pragma once

#include "tables/table_kind.h"

namespace glyphwell {

class MainWindow;

// Re-sorts a rebuilt table by the last sort asked for (AppState::SortState).
void ReapplySort(MainWindow& window, TableKind table);

}  // namespace glyphwell
