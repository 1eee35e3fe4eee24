#pragma once

#include <QAbstractTableModel>

#include <span>
#include <vector>

namespace glyphwell {

// The Unicode view's rows: code points in ascending order. A row's texts are made when the view
// asks for them, which it does for the rows on screen only; nothing is kept but the code points.
class UnicodeModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { CharColumn, CodeColumn, NameColumn, BlockColumn, ColumnCount };

  explicit UnicodeModel(QObject* parent = nullptr);

  void SetCodePoints(std::vector<char32_t> points);  // ascending
  // Code points that outlive the model (a part of AssignedCodePoints), shown without a copy.
  void SetCodePoints(std::span<const char32_t> points);
  char32_t CodePointAt(int row) const { return points_[static_cast<std::size_t>(row)]; }
  int RowOf(char32_t codePoint) const;  // -1 when not listed

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  std::vector<char32_t> owned_;  // the rows when the model holds them itself
  std::span<const char32_t> points_;
};

}  // namespace glyphwell
