/*
 * Holds one table's visible rows as an ordered list of codes. Each row's display texts are made
 * once when its codes are set, so painting only reads stored strings. SetCodes replaces the whole
 * list with a model reset. Reorder moves the same codes into a new order as a layout change,
 * carrying texts and persistent indexes along. Headers, column count and the CHAR column's
 * alignment come from a per-table shape.
 */
#include "tables/table_model.h"

#include <array>
#include <utility>

#include "tables/ansi_qt.h"
#include "tables/table_data.h"

namespace glyphwell {

namespace {

struct TableShape {
  QStringList headers;
  bool centredChar;  // the CHAR column, the second
};

const TableShape& ShapeOf(TableKind table) {
  static const TableShape kShapes[] = {
      {{"DEC", "CHAR", "HEX", "OCT", "BIN", "Description"}, true},
      {{"DEC", "CHAR", "HTML", "HTML2", "Description"}, true},
      {{"DEC", "Constant", "HEX", "Description"}, false},
  };
  // The kinds are taken as numbered from 1, in the order of kShapes.
  return kShapes[static_cast<int>(table) - 1];
}

}  // namespace

TableModel::TableModel(TableKind table, QObject* parent) : QAbstractTableModel(parent), table_(table) {}

// Converts each 8-bit text of the row to a QString, in column order.
QStringList TableModel::TextsOf(Code code) const {
  QStringList texts;
  for (const std::string& text : RowTexts(table_, code)) texts.append(FromAnsi(text));
  return texts;
}

int TableModel::RowOf(Code code) const {
  for (std::size_t row = 0; row < codes_.size(); ++row) {
    if (codes_[row] == code) return static_cast<int>(row);
  }
  return -1;
}

// Texts are rebuilt between the reset's begin and end, so views never read texts that do not match
// the codes.
void TableModel::SetCodes(std::vector<Code> codes) {
  beginResetModel();
  codes_ = std::move(codes);
  texts_.clear();
  texts_.reserve(codes_.size());
  for (Code code : codes_) texts_.push_back(TextsOf(code));
  endResetModel();
}

// Requires each code in 0..255 and present once in both lists, since newRow is indexed by code.
// For example, with old {65, 66} and new {66, 65}, newRow[65] is 1, so row 0's texts move to row
// 1.
void TableModel::Reorder(std::vector<Code> codes) {
  if (codes == codes_) return;
  Q_ASSERT(codes.size() == codes_.size());  // the same codes, moved
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  std::array<int, 256> newRow{};
  for (std::size_t row = 0; row < codes.size(); ++row) newRow[static_cast<std::size_t>(codes[row])] = static_cast<int>(row);
  std::vector<QStringList> texts(codes.size());
  for (std::size_t row = 0; row < codes_.size(); ++row) {
    texts[static_cast<std::size_t>(newRow[static_cast<std::size_t>(codes_[row])])] = std::move(texts_[row]);
  }
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  after.reserve(before.size());
  for (const QModelIndex& index : before) {
    // CodeAt still reads the old order here, which is why codes_ is replaced only afterwards.
    after.append(this->index(newRow[static_cast<std::size_t>(CodeAt(index.row()))], index.column()));
  }
  codes_ = std::move(codes);
  texts_ = std::move(texts);
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

std::vector<std::string> TableModel::RowTextsAt(int row) const { return RowTexts(table_, CodeAt(row)); }

int TableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(codes_.size());
}

int TableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(ShapeOf(table_).headers.size());
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  switch (role) {
    // CHAR is centred in the ASCII and HTML tables only; the other cells keep the view's default
    // alignment.
    case Qt::DisplayRole: return texts_[static_cast<std::size_t>(index.row())].at(index.column());
    case Qt::TextAlignmentRole:
      if (index.column() == 1 && ShapeOf(table_).centredChar) return static_cast<int>(Qt::AlignCenter);
      return {};
    default: return {};
  }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  switch (role) {
    case Qt::DisplayRole: return ShapeOf(table_).headers.at(section);
    case Qt::TextAlignmentRole:
      // Headers follow their column's alignment, and the rest are left-aligned and vertically
      // centred.
      return static_cast<int>((section == 1 && ShapeOf(table_).centredChar) ? Qt::Alignment(Qt::AlignCenter)
                                                                            : Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
  }
}

}  // namespace glyphwell
