/*
 * Serves the Unicode view's rows from a list of ascending code point runs, keeping only the runs
 * and the row each one starts at. SetRanges rebuilds both under a model reset; CodePointAt and
 * RowOf translate between rows and code points with binary searches over them. data makes each
 * cell's text only when the view asks for it, from the glyph picture, name and block lookups.
 * Until SetRanges is called, the start table is just {0}, so the model has no rows.
 */
#include "unicode/unicode_model.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/hex_digits.h"
#include "chars/char_names.h"
#include "details/glyph_picture.h"
#include "unicode/unicode_data.h"

namespace glyphwell {

UnicodeModel::UnicodeModel(QObject* parent) : QAbstractTableModel(parent) {}

void UnicodeModel::SetRanges(std::vector<CodePointRange> ranges) {
  beginResetModel();
  ranges_ = std::move(ranges);
  // Fills in the start rows as a running sum of run lengths. Runs 0x41..0x5A and 0x61..0x7A give
  // {0, 26, 52}, and the last entry, 52, is the row count.
  rangeRows_.assign(1, 0);
  for (const CodePointRange& range : ranges_) rangeRows_.push_back(rangeRows_.back() + static_cast<int>(range.last - range.first + 1));
  endResetModel();
}

char32_t UnicodeModel::CodePointAt(int row) const {
  // The first start above the row ends the run that holds it. With starts {0, 26, 52}, row 30
  // finds 52 at index 2. That picks run 1, whose code point is 0x61 + 4 = 0x65. The row must lie
  // in [0, rowCount).
  const auto after = std::upper_bound(rangeRows_.begin(), rangeRows_.end(), row);
  const auto range = static_cast<std::size_t>(after - rangeRows_.begin() - 1);
  return ranges_[range].first + static_cast<char32_t>(row - rangeRows_[range]);
}

int UnicodeModel::RowOf(char32_t codePoint) const {
  // Finds the first run whose last code point is not below the one sought. If that run starts
  // above it, the code point sits in a gap, and 0x5B with the runs above returns -1.
  const auto at = std::lower_bound(ranges_.begin(), ranges_.end(), codePoint,
                                   [](const CodePointRange& range, char32_t c) { return range.last < c; });
  if (at == ranges_.end() || at->first > codePoint) return -1;
  return rangeRows_[static_cast<std::size_t>(at - ranges_.begin())] + static_cast<int>(codePoint - at->first);
}

int UnicodeModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rangeRows_.back(); }

int UnicodeModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant UnicodeModel::data(const QModelIndex& index, int role) const {
  // Checks the row against the count before CodePointAt is called, since that lookup has no range
  // check of its own.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const char32_t c = CodePointAt(index.row());
  // Alignment is answered before the role filter below, which would otherwise drop it.
  if (role == Qt::TextAlignmentRole && index.column() == CharColumn) return int(Qt::AlignCenter);
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  switch (index.column()) {
    case CharColumn:
      if (role == Qt::ToolTipRole) return {};
      return QString::fromStdString(PictureOf(c).text);
    case CodeColumn: return QStringLiteral("U+") + QString::fromStdString(UpperHex(c, 4));
    // A code point with no name shows an empty cell, not an error.
    case NameColumn: return QString::fromStdString(CharacterName(c).value_or(std::string()));
    case BlockColumn: {
      const std::optional<UnicodeBlock> block = BlockOf(c);
      return block ? QString::fromStdString(block->name) : QString();
    }
    default: return {};
  }
}

QVariant UnicodeModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case CharColumn: return tr("Char");
    case CodeColumn: return tr("Code");
    case NameColumn: return tr("Name");
    case BlockColumn: return tr("Block");
    default: return {};
  }
}

}  // namespace glyphwell
