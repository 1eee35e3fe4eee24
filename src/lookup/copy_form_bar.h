#pragma once

#include <QWidget>

#include <array>

#include "tables/table_kind.h"

class QComboBox;
class QFrame;

namespace glyphwell {

// The toolbar's copy forms: one "Copy:" frame per table, only the opened table's on show.
class CopyFormBar : public QWidget {
  Q_OBJECT

 public:
  // formWidth: the least width of a form's drop-down list, in pixels.
  explicit CopyFormBar(int formWidth, QWidget* parent = nullptr);

  int Form(TableKind table) const;  // the chosen form's index; -1 with none
  void SetForm(TableKind table, int form);
  int FormCount(TableKind table) const;
  void ShowFor(TableKind table);

 private:
  QComboBox* Box(TableKind table) const;

  std::array<QFrame*, 3> frames_{};  // ASCII, HTML, keys
  std::array<QComboBox*, 3> boxes_{};
};

}  // namespace glyphwell
