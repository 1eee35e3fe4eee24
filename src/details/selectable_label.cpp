/*
 * Builds a plain-text label with an I-beam cursor that turns on mouse selection only when it is
 * first pressed.
 */
#include "details/selectable_label.h"

namespace glyphwell {

SelectableLabel::SelectableLabel(const QString& name, QWidget* parent) : QLabel(parent) {
  setObjectName(name);
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setCursor(Qt::IBeamCursor);
}

void SelectableLabel::mousePressEvent(QMouseEvent* event) {
  // The exact comparison switches only a label still at no interaction, so flags set in any other
  // way are kept.
  if (textInteractionFlags() == Qt::NoTextInteraction) setTextInteractionFlags(Qt::TextSelectableByMouse);
  QLabel::mousePressEvent(event);
}

}  // namespace glyphwell
