#include "app/frame_style.h"

#include <QApplication>
#include <QCommonStyle>
#include <QGroupBox>
#include <QGuiApplication>
#include <QStringList>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "app/program_icon.h"

namespace glyphwell {

namespace {

constexpr int kStripRows = FrameStyle::kTopRows + FrameStyle::kMiddleRows + FrameStyle::kBottomRows;

// A handful of widths and palettes at most; past that something unusual is going on.
constexpr qsizetype kMostStrips = 16;

// The style's drawing of something SIZE big, on a transparent picture at RATIO.
template <typename Draw>
QImage DrawnPicture(QSize size, qreal ratio, Draw draw) {
  QImage picture(size * ratio, QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  draw(painter, QRect(QPoint(0, 0), size));
  return picture;
}

// The picture kept for KEY, made by MAKE the first time; a few are kept, and past that something
// unusual is going on (a scrolled bar, say), so the store starts again rather than grow.
template <typename Key, typename Make>
const QPixmap& Kept(QHash<Key, QPixmap>& kept, const Key& key, Make make) {
  auto found = kept.find(key);
  if (found != kept.end()) return *found;
  if (kept.size() >= kMostStrips) kept.clear();
  return *kept.insert(key, make());
}

}  // namespace

qreal TargetRatio(QPainter* painter) {
  const QPaintEngine* engine = painter->paintEngine();
  const QPaintDevice* device = engine && engine->paintDevice() ? engine->paintDevice() : painter->device();
  return device->devicePixelRatio();
}

bool PlainPainter(const QPainter* painter) {
  return painter->worldTransform().type() <= QTransform::TxTranslate && painter->opacity() == 1.0 &&
         painter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

const QImage* ExactTarget(QPainter* painter) {
  const QPaintEngine* engine = painter->paintEngine();
  const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image || !PlainPainter(painter)) return nullptr;
  const QTransform& placement = painter->worldTransform();
  const qreal ratio = device->devicePixelRatio();
  if (placement.dx() != std::round(placement.dx()) || placement.dy() != std::round(placement.dy()) ||
      ratio != std::round(ratio)) {
    return nullptr;
  }
  return static_cast<const QImage*>(device);
}

std::optional<QColor> SolidBackground(const QWidget* widget) {
  const QBrush fill = widget->palette().brush(widget->backgroundRole());
  if (fill.style() != Qt::SolidPattern || !fill.isOpaque()) return std::nullopt;
  return fill.color();
}

FrameStyle::FrameStyle(QStyle* base) : QProxyStyle(base) {}

FrameStyle::Look FrameStyle::LookOf(const QStyleOption* option, QPainter* painter, int stateBits) {
  return {option->rect.size(),
          TargetRatio(painter),
          option->palette.cacheKey(),
          static_cast<int>(option->palette.currentColorGroup()),
          static_cast<int>(option->state) & stateBits,
          static_cast<qreal>(option->fontMetrics.fontDpi())};
}

bool FrameStyle::IsFusion() const { return baseStyle()->name() == QLatin1String("fusion"); }

const QPixmap& FrameStyle::Strip(const StripKey& key, const QStyleOption* option, const QWidget* widget) const {
  return Kept(strips_, key, [&] {
    // The same frame as the style draws it, only short: its middle rows are the same at any height.
    const int rows = key.height > 0 ? key.height : kStripRows;
    return QPixmap::fromImage(DrawnPicture(QSize(key.width, rows), key.ratio, [&](QPainter& painter, const QRect& rect) {
      QStyleOption shortOption(*option);
      shortOption.rect = rect;
      QProxyStyle::drawPrimitive(PE_FrameGroupBox, &shortOption, &painter, widget);
    }));
  });
}

bool FrameStyle::DrawCachedBox(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  if (!IsFusion() || !button || option->rect.isEmpty() || !PlainPainter(painter)) return false;
  // What Fusion's box depends on besides size and colours: the check state, a press, a keyboard
  // focus (and the dots per inch, for the tick's width).
  const Look look = LookOf(option, painter, State_On | State_NoChange | State_Sunken | State_HasFocus | State_KeyboardFocusChange);
  const QPixmap& box = Kept(boxes_, look, [&] {
    return QPixmap::fromImage(DrawnPicture(look.size, look.ratio, [&](QPainter& boxPainter, const QRect& rect) {
      QStyleOptionButton at(*button);
      at.rect = rect;
      QProxyStyle::drawPrimitive(PE_IndicatorCheckBox, &at, &boxPainter, widget);
    }));
  });
  painter->drawPixmap(option->rect.topLeft(), box);
  return true;
}

void FrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  if (element == PE_IndicatorCheckBox && DrawCachedBox(option, painter, widget)) return;
  // Fusion leaves the panels behind list rows and cells to the common style, but only after
  // working out three frame colours it does not use; a list paints hundreds of them.
  if ((element == PE_PanelItemViewItem || element == PE_PanelItemViewRow) && IsFusion()) {
    static_cast<const QCommonStyle*>(baseStyle())->QCommonStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // The title must fit in the top piece.
  const bool cached = element == PE_FrameGroupBox && IsFusion() &&
                      !option->rect.isEmpty() && option->fontMetrics.height() < kTopRows / 2 &&
                      painter->worldTransform().type() <= QTransform::TxTranslate;
  if (!cached) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const auto* box = qobject_cast<const QGroupBox*>(widget);
  const bool whole = option->rect.height() <= kStripRows;
  const StripKey key{option->rect.width(),
                     whole ? option->rect.height() : 0,
                     TargetRatio(painter),
                     option->palette.cacheKey(),
                     static_cast<int>(option->state),
                     option->fontMetrics.height(),
                     !box || !box->title().isEmpty(),
                     box && box->isCheckable()};
  const QPixmap& strip = Strip(key, option, widget);
  const QRect& rect = option->rect;
  const qreal ratio = key.ratio;
  auto piece = [&](int targetTop, int stripTop, int rows) {
    painter->drawPixmap(QRectF(rect.left(), rect.top() + targetTop, rect.width(), rows), strip,
                        QRectF(0, stripTop * ratio, rect.width() * ratio, rows * ratio));
  };
  if (whole) {
    for (int row = 0; row < rect.height(); row += kMiddleRows) piece(row, row, std::min(kMiddleRows, rect.height() - row));
    return;
  }
  piece(0, 0, kTopRows);
  const int middleEnd = rect.height() - kBottomRows;
  for (int row = kTopRows; row < middleEnd; row += kMiddleRows) {
    piece(row, kTopRows, std::min(kMiddleRows, middleEnd - row));
  }
  piece(middleEnd, kTopRows + kMiddleRows, kBottomRows);
}

void FrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  // Only a bar taller than the painter fills alone, and not one that fades in and out (which animates).
  // The style places a bar's parts as if the bar began at the painter's origin, as a scroll bar
  // widget's does; a bar drawn elsewhere is left to it.
  const bool cached = control == CC_ScrollBar && bar && option->rect.height() > kMiddleRows &&
                      option->rect.topLeft() == QPoint(0, 0) && IsFusion() &&
                      !proxy()->styleHint(SH_ScrollBar_Transient, option, widget) && PlainPainter(painter);
  if (!cached) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  const BarKey key{LookOf(option, painter, ~0),
                   static_cast<int>(option->subControls),
                   static_cast<int>(option->activeSubControls),
                   static_cast<int>(bar->orientation),
                   static_cast<int>(option->direction),
                   bar->minimum,
                   bar->maximum,
                   bar->sliderPosition,
                   bar->sliderValue,
                   bar->singleStep,
                   bar->pageStep,
                   bar->upsideDown};
  const QPixmap& picture = Kept(bars_, key, [&] {
    const QImage drawn = DrawnPicture(key.look.size, key.look.ratio, [&](QPainter& barPainter, const QRect& rect) {
      QStyleOptionSlider at(*bar);
      at.rect = rect;
      QProxyStyle::drawComplexControl(control, &at, &barPainter, widget);
    });
    // Laid over what is beneath, only a wholly opaque picture comes out exactly as drawn.
    for (int y = 0; y < drawn.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
      if (!std::all_of(line, line + drawn.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) return QPixmap();
    }
    return QPixmap::fromImage(drawn.convertToFormat(QImage::Format_RGB32));
  });
  if (picture.isNull()) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  painter->drawPixmap(option->rect.topLeft(), picture);
}

QIcon FrameStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
  const bool horizontal = which == SP_ToolBarHorizontalExtensionButton;
  if ((!horizontal && which != SP_ToolBarVerticalExtensionButton) || !IsFusion()) {
    return QProxyStyle::standardIcon(which, option, widget);
  }
  const bool rightToLeft = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
  const QString folder = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");
  QStringList files;
  if (!horizontal) {
    for (int size : {5, 10, 20}) files << folder + QStringLiteral("toolbar-ext-v-%1.png").arg(size);
  } else {
    for (int size : {8, 16, 32}) {
      files << folder + (rightToLeft ? QStringLiteral("toolbar-ext-h-rtl-%1.png") : QStringLiteral("toolbar-ext-h-%1.png")).arg(size);
    }
  }
  const QIcon icon = IconOfPictures(files);
  return icon.isNull() ? QProxyStyle::standardIcon(which, option, widget) : icon;  // a Qt without them
}

void InstallFrameStyle() {
  if (qobject_cast<FrameStyle*>(QApplication::style())) return;
  if (QStyle* base = QStyleFactory::create(QApplication::style()->name())) QApplication::setStyle(new FrameStyle(base));
}

}  // namespace glyphwell
