#include "inspect/inspection_model.h"

#include <QFont>

#include <array>

#include "base/hex_digits.h"
#include "chars/char_flags.h"
#include "services/utf8_text.h"

namespace glyphwell {

namespace {

constexpr std::array<const char*, InspectionModel::ColumnCount> kHeaders = {"Character", "Code point", "Name",
                                                                            "UTF-8", "Flags"};

QString FromUtf8(std::string_view text) { return QStringFromUtf8(text); }

}  // namespace

InspectionModel::InspectionModel(QObject* parent) : QAbstractTableModel(parent) {}

void InspectionModel::SetText(const QString& text) {
  beginResetModel();
  text_ = text;
  index_ = IndexCodePoints(Units());
  placedRow_ = -1;
  describedRow_ = -1;
  describedFacts_.reset();
  endResetModel();
}

int InspectionModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(index_.count);
}

int InspectionModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

std::u16string_view InspectionModel::Units() const {
  return {reinterpret_cast<const char16_t*>(text_.utf16()), static_cast<std::size_t>(text_.size())};
}

const CodePointPlace& InspectionModel::PlaceAt(int row) const {
  if (row != placedRow_) {
    place_ = FindCodePoint(Units(), index_, static_cast<std::size_t>(row));
    placedRow_ = row;
  }
  return place_;
}

const std::optional<CharFacts>& InspectionModel::FactsAt(int row) const {
  if (row != describedRow_) {
    describedFacts_ = DescribeCodePoint(CodePointAt(row));
    describedRow_ = row;
  }
  return describedFacts_;
}

QString InspectionModel::TextAt(int row, int column) const {
  const char32_t cp = CodePointAt(row);
  switch (column) {
    case CharacterColumn: return FromUtf8(ShownForm(cp));
    case FlagsColumn: return FromUtf8(CharFlagsText(FlagsOf(cp)));
    default: break;
  }
  const std::optional<CharFacts>& facts = FactsAt(row);
  // A lone surrogate has a number but no name and no UTF-8.
  if (!facts) return column == CodePointColumn ? QStringLiteral("U+") + FromUtf8(UpperHex(cp, 4)) : QString();
  switch (column) {
    case CodePointColumn: return FromUtf8(facts->notation);
    case NameColumn: return facts->name ? FromUtf8(*facts->name) : QString();
    case Utf8Column: return FromUtf8(facts->utf8);
    default: return {};
  }
}

QString InspectionModel::ToolTipAt(int row) const {
  const CharFlagSet flags = FlagsOf(CodePointAt(row));
  QStringList lines;
  for (std::size_t i = 0; i < kCharFlagCount; ++i) {
    if (!flags.test(i)) continue;
    const auto flag = static_cast<CharFlag>(i);
    lines << FromUtf8(CharFlagName(flag)) + QStringLiteral(": ") + FromUtf8(CharFlagExplanation(flag));
  }
  return lines.join(QLatin1Char('\n'));
}

QVariant InspectionModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount) return {};
  switch (role) {
    case Qt::DisplayRole: return TextAt(index.row(), index.column());
    case Qt::ToolTipRole: {
      const QString why = ToolTipAt(index.row());
      return why.isEmpty() ? QVariant() : QVariant(why);
    }
    case Qt::FontRole:
      // Bold, not coloured: it reads under every palette, and a screen reader hears the words anyway.
      if (index.column() == FlagsColumn && FlagsOf(CodePointAt(index.row())).any()) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    case Qt::TextAlignmentRole:
      if (index.column() == CharacterColumn) return static_cast<int>(Qt::AlignCenter);
      return {};
    default: return {};
  }
}

QVariant InspectionModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) return {};
  if (role == Qt::DisplayRole) return QString::fromLatin1(kHeaders[static_cast<std::size_t>(section)]);
  return {};
}

}  // namespace glyphwell
