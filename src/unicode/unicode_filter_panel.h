#pragma once

#include <QWidget>

#include <array>
#include <vector>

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
  // The favourites, which the chooser offers first as a block of their own; a change while they
  // are chosen is a change of the filter.
  void SetFavourites(std::vector<char32_t> favourites);

 signals:
  void changed();

 private:
  void SetGroups(bool shown);

  QComboBox* blocks_ = nullptr;
  std::vector<char32_t> favourites_;
  std::array<QCheckBox*, kViewGroupCount> groups_{};
};

}  // namespace glyphwell
