#pragma once

#include <QWidget>

#include <array>

#include "unicode/unicode_filter.h"

class QCheckBox;
class QComboBox;

namespace glyphwell {

// The Unicode view's page of the options panel: a block chooser and a box for each group.
class UnicodeFilterPanel : public QWidget {
  Q_OBJECT

 public:
  explicit UnicodeFilterPanel(QWidget* parent = nullptr);

  UnicodeFilter Filter() const;
  void SetFilter(const UnicodeFilter& filter);  // says nothing of the change

 signals:
  void changed();

 private:
  void SetGroups(bool shown);

  QComboBox* blocks_ = nullptr;
  std::array<QCheckBox*, kViewGroupCount> groups_{};
};

}  // namespace glyphwell
