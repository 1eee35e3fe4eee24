#include "lookup/sort.h"

#include <QTreeWidget>

#include "app/main_window.h"

namespace glyphwell {

void ReapplySort(MainWindow& window, TableKind table) {
  // Column sorting arrives with the header-click sort; until then a rebuilt table keeps walk order.
  (void)window;
  (void)table;
}

}  // namespace glyphwell
