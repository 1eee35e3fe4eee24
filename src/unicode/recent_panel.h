#pragma once

#include <QWidget>

#include <string>

#include "unicode/collected_lines.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace glyphwell {

class KeptCharacters;

// The characters last copied, most recent first, in one row. Each says what it is in its tooltip
// and to a screen reader. The row is filled while it is on show only: naming the characters
// loads ICU's names, which a start-up on the tables never needs.
class RecentPanel : public QWidget {
  Q_OBJECT

 public:
  RecentPanel(KeptCharacters& kept, SequenceNamer sequenceName, QWidget* parent = nullptr);

 signals:
  // The character (or emoji sequence) the user moved to in the row.
  void characterChosen(const std::u32string& chars);
  // Enter or a double-click on it.
  void characterActivated(const std::u32string& chars);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void RecentChanged();
  void ShowRecent();
  std::u32string CharsOf(const QListWidgetItem* item) const;

  KeptCharacters& kept_;
  SequenceNamer sequenceName_;
  QLabel* label_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton* clearButton_ = nullptr;
  bool stale_ = true;  // the row does not show the list as it stands
};

}  // namespace glyphwell
