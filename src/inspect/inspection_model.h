#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "chars/char_facts.h"
#include "inspect/code_points.h"
#include "inspect/text_facts.h"

namespace glyphwell {

// One row per code point of a text, with its facts, grouped into the user-perceived characters the
// code points make. Setting a text only counts its code points, the flagged ones and the
// user-perceived characters, noting where every 256th of each starts: a row is found, and its
// texts made, when the view asks for it, so that a pasted novel costs no more than the screenful
// of rows on show.
class InspectionModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { CharacterColumn, CodePointColumn, NameColumn, Utf8Column, FlagsColumn, GroupColumn, ColumnCount };

  explicit InspectionModel(QObject* parent = nullptr);

  void SetText(const QString& text);

  char32_t CodePointAt(int row) const { return PlaceAt(row).value; }
  int OffsetAt(int row) const { return static_cast<int>(PlaceAt(row).offset); }
  // The code point's length in the text, in UTF-16 units.
  int LengthAt(int row) const { return static_cast<int>(PlaceAt(row).length); }
  std::size_t FlaggedCount() const { return index_.flagged; }
  std::u16string_view Units() const;
  const TextCounts& Counts() const { return counts_; }
  // The counts of the rows in `ranges` (first and last row of each, in any order, overlaps
  // allowed); a user-perceived character counts once when any of its code points is among them.
  TextCounts CountRows(std::vector<std::pair<int, int>> ranges) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  const CodePointPlace& PlaceAt(int row) const;
  const std::optional<CharFacts>& FactsAt(int row) const;
  QString TextAt(int row, int column) const;
  QString ToolTipAt(int row) const;
  // "3  👩‍💻  woman technologist" on a group's first row, nothing on the others.
  QString GroupTextAt(int row) const;
  const GraphemeIndex::Place& GroupAt(int row) const;

  QString text_;
  CodePointIndex index_;
  GraphemeIndex groups_;
  TextCounts counts_;
  // A view asks for a row's columns one after another: the row last found and the row last
  // described serve them all.
  mutable int placedRow_ = -1;
  mutable CodePointPlace place_;
  mutable int groupedRow_ = -1;
  mutable GraphemeIndex::Place group_;
  mutable int describedRow_ = -1;
  mutable std::optional<CharFacts> describedFacts_;
};

}  // namespace glyphwell
