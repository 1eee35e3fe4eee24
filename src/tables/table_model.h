#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <string>
#include <vector>

#include "base/table_kind.h"

namespace glyphwell {

// A table's rows: the codes in list order, each shown with its table's texts. The codes are the
// list's content; everything that finds, copies, sorts or remembers a row works on them.
class TableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TableModel(TableKind table, QObject* parent = nullptr);

  TableKind Table() const { return table_; }
  const std::vector<Code>& Codes() const { return codes_; }
  Code CodeAt(int row) const { return codes_[static_cast<std::size_t>(row)]; }
  int RowOf(Code code) const;  // -1 when the table does not hold the code

  // New rows in place of the old ones.
  void SetCodes(std::vector<Code> codes);
  // The same rows in another order: the selected and current rows go with their codes.
  void Reorder(std::vector<Code> codes);

  // The column texts of a row, column 1 first, as the table shows them (Windows-1252).
  std::vector<std::string> RowTextsAt(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  QStringList TextsOf(Code code) const;

  TableKind table_;
  std::vector<Code> codes_;
  std::vector<QStringList> texts_;  // the shown texts of each row, in the same order
};

}  // namespace glyphwell
