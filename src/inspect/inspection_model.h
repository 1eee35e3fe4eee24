#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <cstddef>
#include <optional>
#include <string_view>

#include "chars/char_facts.h"
#include "inspect/code_points.h"

namespace glyphwell {

// One row per code point of a text, with its facts. Setting a text only counts its code points and
// the flagged ones, noting where every 256th starts: a row is found, and its texts made, when the
// view asks for it, so that a pasted novel costs no more than the screenful of rows on show.
class InspectionModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { CharacterColumn, CodePointColumn, NameColumn, Utf8Column, FlagsColumn, ColumnCount };

  explicit InspectionModel(QObject* parent = nullptr);

  void SetText(const QString& text);

  char32_t CodePointAt(int row) const { return PlaceAt(row).value; }
  int OffsetAt(int row) const { return static_cast<int>(PlaceAt(row).offset); }
  // The code point's length in the text, in UTF-16 units.
  int LengthAt(int row) const { return static_cast<int>(PlaceAt(row).length); }
  std::size_t FlaggedCount() const { return index_.flagged; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  std::u16string_view Units() const;
  const CodePointPlace& PlaceAt(int row) const;
  const std::optional<CharFacts>& FactsAt(int row) const;
  QString TextAt(int row, int column) const;
  QString ToolTipAt(int row) const;

  QString text_;
  CodePointIndex index_;
  // A view asks for a row's columns one after another: the row last found and the row last
  // described serve them all.
  mutable int placedRow_ = -1;
  mutable CodePointPlace place_;
  mutable int describedRow_ = -1;
  mutable std::optional<CharFacts> describedFacts_;
};

}  // namespace glyphwell
