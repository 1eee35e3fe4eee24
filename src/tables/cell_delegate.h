#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QStyledItemDelegate>

#include <memory>

class QTextLayout;

namespace glyphwell {

// Draws the table cells as the standard delegate does, but keeps each cell's text laid out: a list
// is repainted on every category change, sort and table switch, and shaping its texts again each
// time was most of that cost. Texts too long for their column are shortened as the standard
// delegate does it, and kept shortened; cells that carry anything but plain text are left to it.
// A plain cell on the list's plain background that comes back (the same text in the same colours
// and size) is laid down from a kept picture of its own drawing: the cells' glyphs were most of
// what remained of a list's repaint.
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

  // How a plain cell on its list's background looks: its text, size and place in the cell, the
  // colours of text and background, the state bits a style may draw, and the picture's make-up.
  struct CellKey {
    QString text;
    QSize size;
    QPoint textAt;
    QRgb pen;
    QRgb background;
    int state;
    int alignment;
    int direction;
    qreal ratio;
    int format;
    friend bool operator==(const CellKey&, const CellKey&) = default;
    friend size_t qHash(const CellKey& key, size_t seed = 0) {
      return qHashMulti(seed, key.text, key.size.width(), key.size.height(), key.textAt.x(), key.textAt.y(), key.pen,
                        key.background, key.state, key.ratio);
    }
  };
  // Lays the cell down from its kept picture, made the second time the cell is drawn; false when
  // the cell is drawn here for the first time or cannot come from a picture.
  bool DrawKept(QPainter* painter, const QStyleOptionViewItem& option, QStyle* style, const QTextLayout& layout,
                QPoint textAt, const QColor& pen) const;

  // Texts kept in another font are of no use: the stores start again when the font changes.
  void KeepFont(const QFont& font) const;

  mutable QHash<Key, std::shared_ptr<QTextLayout>> layouts_;
  mutable QHash<ElideKey, QString> elided_;
  mutable QHash<CellKey, QImage> cells_;  // a null picture: seen once, not drawn from a picture yet
  mutable qsizetype cellBytes_ = 0;
  mutable QFont font_;  // the font the kept layouts were made in
};

}  // namespace glyphwell
