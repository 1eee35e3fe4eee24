#include "tables/cell_delegate.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include "app/frame_style.h"

namespace glyphwell {

namespace {

// Beyond this many texts the cache starts again rather than grow; the tables hold far fewer.
constexpr qsizetype kMostLayouts = 8192;

// Cell pictures kept, in bytes: a few screens of cells at any pixel ratio; past that the store
// starts again.
constexpr qsizetype kMostCellBytes = 6 * 1024 * 1024;

}  // namespace

CellDelegate::CellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}
CellDelegate::~CellDelegate() = default;

void CellDelegate::KeepFont(const QFont& font) const {
  if (font == font_) return;
  layouts_.clear();
  elided_.clear();
  cells_.clear();
  cellBytes_ = 0;
  font_ = font;
}

const QString& CellDelegate::Elided(const Key& key, const QFont& font, Qt::TextElideMode mode) const {
  KeepFont(font);
  const ElideKey elideKey{key.text, key.width, static_cast<int>(mode)};
  auto found = elided_.find(elideKey);
  if (found == elided_.end()) {
    if (elided_.size() >= kMostLayouts) elided_.clear();
    found = elided_.insert(elideKey, QFontMetrics(font).elidedText(key.text, mode, key.width));
  }
  return *found;
}

const QTextLayout& CellDelegate::LaidOut(const Key& key, const QFont& font) const {
  KeepFont(font);
  if (layouts_.size() >= kMostLayouts) layouts_.clear();
  auto found = layouts_.find(key);
  if (found == layouts_.end()) {
    // One line, laid out the way the standard item view text is.
    auto layout = std::make_shared<QTextLayout>(key.text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(static_cast<Qt::LayoutDirection>(key.direction));
    option.setAlignment(static_cast<Qt::Alignment>(key.alignment));
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(key.width);
    line.setPosition(QPointF(0, 0));
    layout->endLayout();
    found = layouts_.insert(key, std::move(layout));
  }
  return **found;
}

bool CellDelegate::DrawKept(QPainter* painter, const QStyleOptionViewItem& option, QStyle* style,
                            const QTextLayout& layout, QPoint textAt, const QColor& pen) const {
  // Only a cell whose drawing starts from its list's plain background: Fusion draws nothing under
  // an item that is not selected, alternate or given a background of its own.
  const auto* frameStyle = qobject_cast<const FrameStyle*>(style);
  const auto* view = qobject_cast<const QAbstractScrollArea*>(option.widget);
  if (!frameStyle || !frameStyle->IsFusion() || !view || (option.state & QStyle::State_Selected) ||
      (option.features & QStyleOptionViewItem::Alternate) || option.backgroundBrush.style() != Qt::NoBrush) {
    return false;
  }
  const std::optional<QColor> background = SolidBackground(view->viewport());
  // Laid down unscaled, on whole pixels, onto a picture of the same make-up as the one drawn on.
  const QImage* target = ExactTarget(painter);
  if (!background || !target) return false;
  const qreal ratio = target->devicePixelRatio();
  const QImage::Format format = target->format();

  const CellKey key{layout.text(), option.rect.size(), textAt, pen.rgba(), background->rgba(),
                    static_cast<int>(option.state), static_cast<int>(layout.textOption().alignment()),
                    static_cast<int>(layout.textOption().textDirection()), ratio, static_cast<int>(format)};
  auto found = cells_.find(key);
  if (found == cells_.end()) {
    if (cellBytes_ >= kMostCellBytes || cells_.size() >= kMostLayouts) {
      cells_.clear();
      cellBytes_ = 0;
    }
    cells_.insert(key, QImage());  // drawn directly this once; a cell seen once may never come back
    return false;
  }
  if (found->isNull()) {
    QImage picture(option.rect.size() * ratio, format);
    if (picture.isNull()) return false;
    picture.setDevicePixelRatio(ratio);
    picture.fill(*background);
    QPainter cell(&picture);
    cell.setRenderHints(painter->renderHints());
    QStyleOptionViewItem atOrigin = option;
    atOrigin.rect.moveTo(0, 0);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &atOrigin, &cell, option.widget);
    cell.setPen(pen);
    layout.draw(&cell, textAt);
    cell.end();
    cellBytes_ += picture.sizeInBytes();
    *found = std::move(picture);
  }
  painter->drawImage(option.rect.topLeft(), *found);
  return true;
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  const bool plain = opt.features == QStyleOptionViewItem::HasDisplay && !(opt.state & QStyle::State_HasFocus) &&
                     !opt.text.contains(QLatin1Char('\n'));
  if (!plain) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const QWidget* widget = opt.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();

  // The standard item's text area: the cell less the style's text margin on either side.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
  const Key key{opt.text, textRect.width(), static_cast<int>(QStyle::visualAlignment(opt.direction, opt.displayAlignment)),
                static_cast<int>(opt.direction)};
  const QTextLayout* layout = &LaidOut(key, opt.font);
  QTextLine line = layout->lineAt(0);
  if (line.isValid() && line.naturalTextWidth() > textRect.width() && opt.textElideMode != Qt::ElideNone) {
    // Too long for its column: the standard delegate shortens the text as QFontMetrics does and
    // lays out what is left; the shortened text is kept too.
    Key shortened = key;
    shortened.text = Elided(key, opt.font, opt.textElideMode);
    layout = &LaidOut(shortened, opt.font);
    line = layout->lineAt(0);
  }
  if (!line.isValid() || line.naturalTextWidth() > textRect.width()) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }

  QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  if (group == QPalette::Normal && !(opt.state & QStyle::State_Active)) group = QPalette::Inactive;
  const QColor pen =
      opt.palette.color(group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);
  const QSize size(textRect.width(), static_cast<int>(line.height()));
  const QRect placed = QStyle::alignedRect(Qt::LeftToRight, opt.displayAlignment & Qt::AlignVertical_Mask, size, textRect);
  const QPoint textAt(textRect.x(), placed.top());
  if (DrawKept(painter, opt, style, *layout, textAt - opt.rect.topLeft(), pen)) return;

  painter->save();
  painter->setClipRect(opt.rect);
  style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
  painter->setPen(pen);
  layout->draw(painter, textAt);
  painter->restore();
}

}  // namespace glyphwell
