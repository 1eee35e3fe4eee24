/*
 * Decides when a painter draws straight onto a QImage at whole pixels, reads the single opaque
 * colour behind a widget, and puts a FrameStyle proxy in place of the application's style.
 */
#include "app/frame_style.h"

#include <QApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleFactory>
#include <QWidget>

#include <cmath>

namespace glyphwell {

const QImage* ExactTarget(QPainter* painter) {
  const QPaintEngine* engine = painter->paintEngine();
  const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return nullptr;
  const QTransform& placement = painter->worldTransform();
  // Translation-only placement rules out scale, rotation and shear; an opacity below one or
  // another composition mode would blend a laid-on picture unlike the drawing it replaces.
  const bool plain = placement.type() <= QTransform::TxTranslate && painter->opacity() == 1.0 &&
                     painter->compositionMode() == QPainter::CompositionMode_SourceOver;
  const qreal ratio = device->devicePixelRatio();
  // An offset of 10.5 or a pixel ratio of 1.5 falls between pixels, so the result is null.
  if (!plain || placement.dx() != std::round(placement.dx()) || placement.dy() != std::round(placement.dy()) ||
      ratio != std::round(ratio)) {
    return nullptr;
  }
  return static_cast<const QImage*>(device);
}

std::optional<QColor> SolidBackground(const QWidget* widget) {
  const QBrush fill = widget->palette().brush(widget->backgroundRole());
  // A gradient, texture or translucent colour gives no one colour to fill with.
  if (fill.style() != Qt::SolidPattern || !fill.isOpaque()) return std::nullopt;
  return fill.color();
}

FrameStyle::FrameStyle(QStyle* base) : QProxyStyle(base) {}

bool FrameStyle::IsFusion() const { return baseStyle()->name() == QLatin1String("fusion"); }

void InstallFrameStyle() {
  // A style already wrapped is left alone, so repeated calls never stack proxies.
  if (qobject_cast<FrameStyle*>(QApplication::style())) return;
  // A fresh style of the same name is made to wrap; if the factory knows no such name, the
  // application's style stays as it is.
  if (QStyle* base = QStyleFactory::create(QApplication::style()->name())) QApplication::setStyle(new FrameStyle(base));
}

}  // namespace glyphwell
