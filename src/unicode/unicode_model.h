#pragma once

#include <QAbstractTableModel>

#include <vector>

#include "unicode/unicode_data.h"

namespace glyphwell {

// The Unicode view's rows: code points in ascending order. A row's texts are made when the view
// asks for them, which it does for the rows on screen only; nothing is kept but the code points.
class UnicodeModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { CharColumn, CodeColumn, NameColumn, BlockColumn, ColumnCount };

  explicit UnicodeModel(QObject* parent = nullptr);

  // Every code point of the runs (ascending, with gaps between them): all of Unicode in 8 KB
  // rather than 600 KB.
  void SetRanges(std::vector<CodePointRange> ranges);
  char32_t CodePointAt(int row) const;
  int RowOf(char32_t codePoint) const;  // -1 when not listed

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  std::vector<CodePointRange> ranges_;
  std::vector<int> rangeRows_{0};  // the row each run starts at, and last the row count
};

}  // namespace glyphwell
