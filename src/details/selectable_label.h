#pragma once

#include <QLabel>
#include <QString>

namespace glyphwell {

// A plain-text label whose text can be selected with the mouse from its first press on. A label
// made selectable keeps a text document of its own from the start: the details pane's would cost
// 0.6 MB together before anyone selects anything. Texts from the core are never markup: "&lt;" is
// what a user copies, not "<".
class SelectableLabel : public QLabel {
 public:
  SelectableLabel(const QString& name, QWidget* parent);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace glyphwell
