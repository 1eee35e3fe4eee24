#pragma once

#include <QAbstractTableModel>
#include <QStringView>

#include <cstddef>
#include <optional>

#include "chars/char_facts.h"
#include "inspect/code_points.h"

namespace glyphwell {

// One row per code point of a text, with its facts. Setting a text only decodes it and counts the
// flagged code points: a row's texts are made when the view asks for them, so that a pasted
// novel costs no more than the screenful of rows on show.
class InspectionModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { CharacterColumn, CodePointColumn, NameColumn, Utf8Column, FlagsColumn, ColumnCount };

  explicit InspectionModel(QObject* parent = nullptr);

  void SetText(QStringView text);

  char32_t CodePointAt(int row) const { return points_.values[static_cast<std::size_t>(row)]; }
  int OffsetAt(int row) const { return static_cast<int>(points_.offsets[static_cast<std::size_t>(row)]); }
  // The code point's length in the text, in UTF-16 units.
  int LengthAt(int row) const { return CodePointAt(row) > 0xFFFF ? 2 : 1; }
  std::size_t FlaggedCount() const { return flagged_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  const std::optional<CharFacts>& FactsAt(int row) const;
  QString TextAt(int row, int column) const;
  QString ToolTipAt(int row) const;

  CodePoints points_;
  std::size_t flagged_ = 0;
  // A view asks for a row's columns one after another: the row last described serves them all.
  mutable int describedRow_ = -1;
  mutable std::optional<CharFacts> describedFacts_;
};

}  // namespace glyphwell
