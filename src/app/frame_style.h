#pragma once

#include <QColor>
#include <QProxyStyle>

#include <optional>

class QImage;
class QPainter;
class QWidget;

namespace glyphwell {

// What the tables' own cell and list pictures still read; the program itself draws with the
// desktop's style as it stands. These go together with those pictures.

// The desktop's style, unchanged: the tables' tests install it to reach the cell pictures.
class FrameStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // Takes ownership of the style it wraps.
  explicit FrameStyle(QStyle* base);

  // Fusion, whose item views draw nothing under an item that is neither selected nor alternate.
  bool IsFusion() const;
};

// The picture really painted on, when a kept picture of the same make-up can be laid on it exactly
// as the drawing it replaces: a plain painter, on whole pixels, at a whole pixel ratio. Null when
// the painter draws on anything else.
const QImage* ExactTarget(QPainter* painter);

// The colour a widget is filled with before it paints, when that fill is one opaque colour.
std::optional<QColor> SolidBackground(const QWidget* widget);

// Wraps the application's style in a FrameStyle, once; widgets made afterwards use it.
void InstallFrameStyle();

}  // namespace glyphwell
