#pragma once

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>

#include <memory>

class QTextLayout;

namespace glyphwell {

// Draws the table cells as the standard delegate does, but keeps each cell's text laid out: a list
// is repainted on every category change, sort and table switch, and shaping its texts again each
// time was most of that cost. Texts too long for their column are shortened as the standard
// delegate does it, and kept shortened; cells that carry anything but plain text are left to it.
class CellDelegate : public QStyledItemDelegate {
 public:
  explicit CellDelegate(QObject* parent = nullptr);
  ~CellDelegate() override;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  struct Key {
    QString text;
    int width;
    int alignment;
    int direction;
    friend bool operator==(const Key&, const Key&) = default;
    friend size_t qHash(const Key& key, size_t seed = 0) {
      return qHashMulti(seed, key.text, key.width, key.alignment, key.direction);
    }
  };
  const QTextLayout& LaidOut(const Key& key, const QFont& font) const;

  struct ElideKey {
    QString text;
    int width;
    int mode;
    friend bool operator==(const ElideKey&, const ElideKey&) = default;
    friend size_t qHash(const ElideKey& key, size_t seed = 0) { return qHashMulti(seed, key.text, key.width, key.mode); }
  };
  // The text as the standard delegate shortens it to fit its column.
  const QString& Elided(const Key& key, const QFont& font, Qt::TextElideMode mode) const;

  // Texts kept in another font are of no use: both stores start again when the font changes.
  void KeepFont(const QFont& font) const;

  mutable QHash<Key, std::shared_ptr<QTextLayout>> layouts_;
  mutable QHash<ElideKey, QString> elided_;
  mutable QFont font_;  // the font the kept layouts were made in
};

}  // namespace glyphwell
