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

void UnicodeModel::SetCodePoints(std::vector<char32_t> points) {
  beginResetModel();
  owned_ = std::move(points);
  points_ = owned_;
  endResetModel();
}

void UnicodeModel::SetCodePoints(std::span<const char32_t> points) {
  beginResetModel();
  owned_ = {};
  points_ = points;
  endResetModel();
}

int UnicodeModel::RowOf(char32_t codePoint) const {
  const auto at = std::lower_bound(points_.begin(), points_.end(), codePoint);
  return at != points_.end() && *at == codePoint ? static_cast<int>(at - points_.begin()) : -1;
}

int UnicodeModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(points_.size());
}

int UnicodeModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant UnicodeModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const char32_t c = CodePointAt(index.row());
  if (role == Qt::TextAlignmentRole && index.column() == CharColumn) return int(Qt::AlignCenter);
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  switch (index.column()) {
    case CharColumn:
      if (role == Qt::ToolTipRole) return {};
      return QString::fromStdString(PictureOf(c).text);
    case CodeColumn: return QStringLiteral("U+") + QString::fromStdString(UpperHex(c, 4));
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
