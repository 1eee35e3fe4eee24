/*
 * Presents a text as one table row per code point, computing each cell only when the view asks for
 * it. SetText builds the code-point index, the grapheme index and the whole-text counts inside a
 * model reset. data then goes through PlaceAt, GroupAt and FactsAt, each of which caches one row's
 * result in mutable members, so the columns and roles of one row share a single lookup. CountRows
 * maps row ranges back to text offsets to count a selection.
 */
#include "inspect/inspection_model.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <array>

#include "base/hex_digits.h"
#include "chars/char_flags.h"
#include "services/utf8_text.h"
#include "unicode/unicode_find.h"

namespace glyphwell {

namespace {

// Indexed by Column, so the order must match the enum.
constexpr std::array<const char*, InspectionModel::ColumnCount> kHeaders = {
    "Character", "Code point", "Name", "UTF-8", "Flags", "User-perceived character"};

QString FromUtf8(std::string_view text) { return QStringFromUtf8(text); }

}  // namespace

InspectionModel::InspectionModel(QObject* parent) : QAbstractTableModel(parent) {}

void InspectionModel::SetText(const QString& text) {
  beginResetModel();
  text_ = text;
  index_ = IndexCodePoints(Units());
  groups_ = GraphemeIndex(Units());
  counts_ = CountUnits(Units(), 0, Units().size());
  // The grapheme total is taken from groups_, so it agrees with the numbering GroupAt shows.
  counts_.graphemes = groups_.Count();
  // The caches are cleared along with the text; otherwise a row number cached for the old text
  // would hand back its place, group or facts.
  placedRow_ = -1;
  groupedRow_ = -1;
  describedRow_ = -1;
  describedFacts_.reset();
  endResetModel();
}

int InspectionModel::rowCount(const QModelIndex& parent) const {
  // Child indexes have no rows, as a flat table needs.
  return parent.isValid() ? 0 : static_cast<int>(index_.count);
}

int InspectionModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

std::u16string_view InspectionModel::Units() const {
  return {reinterpret_cast<const char16_t*>(text_.utf16()), static_cast<std::size_t>(text_.size())};
}

// Looks up again only for a different row. The returned reference changes on the next call for
// another row, so callers holding two rows copy them, as CountRows does.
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

const GraphemeIndex::Place& InspectionModel::GroupAt(int row) const {
  if (row != groupedRow_) {
    // The group is found by the code point's UTF-16 offset, so this may refresh the PlaceAt cache
    // as well.
    group_ = groups_.At(PlaceAt(row).offset);
    groupedRow_ = row;
  }
  return group_;
}

QString InspectionModel::GroupTextAt(int row) const {
  const std::uint32_t offset = PlaceAt(row).offset;
  const GraphemeIndex::Place group = GroupAt(row);
  // Only a group's first code point gets text; its later rows lie past group.start and show
  // nothing.
  if (group.start != offset) return {};
  const std::u16string_view units = Units().substr(offset, group.end - offset);
  const std::u32string codePoints = ToCodePoints(units);
  // A lone code point is shown as its own row shows it; a cluster as itself, unless a control
  // or an invisible character in it would vanish or move the text around.
  QString shown;
  if (codePoints.size() == 1) {
    shown = FromUtf8(ShownForm(codePoints.front()));
  } else {
    // The cluster is spelled out code point by code point if any code point is below U+0020, from
    // U+007F to U+009F, or a surrogate.
    const bool plain = std::none_of(codePoints.begin(), codePoints.end(), [](char32_t c) {
      return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0xD800 && c <= 0xDFFF);
    });
    shown = plain ? QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())) : QString();
    if (!plain) {
      for (const char32_t c : codePoints) shown += FromUtf8(ShownForm(c));
    }
  }
  // The number is shown counting from 1, so cluster number 2 reads "3" and then two spaces and its
  // form.
  QString text = QString::number(group.number + 1) + QStringLiteral("  ") + shown;
  if (codePoints.size() > 1) {
    if (const std::optional<std::string_view> name = SequenceName(codePoints)) text += QStringLiteral("  ") + FromUtf8(*name);
  }
  return text;
}

TextCounts InspectionModel::CountRows(std::vector<std::pair<int, int>> ranges) const {
  for (auto& range : ranges) {
    // Reversed pairs are turned round and then sorted, so ranges are met in text order.
    if (range.first > range.second) std::swap(range.first, range.second);
  }
  std::sort(ranges.begin(), ranges.end());
  TextCounts counts;
  int nextRow = 0;  // rows before it are counted
  std::size_t nextGroup = 0;  // so are the user-perceived characters before it
  for (auto [first, last] : ranges) {
    // Clamping to nextRow drops rows an earlier overlapping range already counted: (0,5) and (3,8)
    // count rows 0 to 5, then 6 to 8.
    first = std::max(first, nextRow);
    // A range wholly past the last row, or wholly counted already, ends with first above last and
    // is skipped.
    last = std::min(last, rowCount() - 1);
    if (first > last) continue;
    const CodePointPlace start = PlaceAt(first);
    const CodePointPlace end = PlaceAt(last);
    // Rows are consecutive in the text, so one span from the first row's start to the end of the
    // last row's code point counts them all.
    const TextCounts part = CountUnits(Units(), start.offset, end.offset + end.length);
    counts.utf8Bytes += part.utf8Bytes;
    counts.utf16Units += part.utf16Units;
    counts.codePoints += part.codePoints;
    // Starting no lower than nextGroup keeps a cluster that spans two ranges from counting twice:
    // rows 0 to 1 and 2 to 3, all in cluster 0, give 1, because the second range has firstGroup 1
    // and lastGroup 0.
    const std::size_t firstGroup = std::max(groups_.At(start.offset).number, nextGroup);
    const std::size_t lastGroup = groups_.At(end.offset).number;
    if (lastGroup >= firstGroup) counts.graphemes += lastGroup - firstGroup + 1;
    nextGroup = std::max(nextGroup, lastGroup + 1);
    nextRow = last + 1;
  }
  return counts;
}

QString InspectionModel::TextAt(int row, int column) const {
  // The character, group and flags columns need only the code point, so they skip the facts
  // lookup.
  const char32_t cp = CodePointAt(row);
  switch (column) {
    case CharacterColumn: return FromUtf8(ShownForm(cp));
    case GroupColumn: return GroupTextAt(row);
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
  // Gives one line per set flag, in flag order; an unflagged code point gives an empty string,
  // which data turns into no tooltip.
  for (std::size_t i = 0; i < kCharFlagCount; ++i) {
    if (!flags.test(i)) continue;
    const auto flag = static_cast<CharFlag>(i);
    lines << FromUtf8(CharFlagName(flag)) + QStringLiteral(": ") + FromUtf8(CharFlagExplanation(flag));
  }
  return lines.join(QLatin1Char('\n'));
}

QVariant InspectionModel::data(const QModelIndex& index, int role) const {
  // Rows past the end are refused before any lookup, since FindCodePoint needs a row below the
  // count.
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
    case Qt::BackgroundRole:
      // Every other user-perceived character is shaded, so its code points read as one group;
      // the palette's own alternate colour suits a dark theme as well as a light one.
      if (GroupAt(index.row()).number % 2 == 1) return QGuiApplication::palette().alternateBase();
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
