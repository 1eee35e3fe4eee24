#pragma once

#include <QTreeView>

#include "base/table_kind.h"
#include "tables/table_model.h"

namespace glyphwell {

// A table's report list: a view over the table's rows.
class TableList : public QTreeView {
  Q_OBJECT

 public:
  explicit TableList(TableKind table, QWidget* parent = nullptr);

  TableModel& Rows() const { return *rows_; }

  // The row (0-based) of the selected row; -1 with none selected.
  int SelectedRow() const;
  // Makes a row current and selected, and scrolls it into view.
  void SelectRow(int row);

 signals:
  // The list's font has changed, its header's with it.
  void FontChanged();

 protected:
  bool event(QEvent* event) override;

 private:
  TableModel* rows_;
};

}  // namespace glyphwell
