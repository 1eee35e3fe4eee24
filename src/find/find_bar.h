#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "find/find_rows.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace glyphwell {

// Find across the three tables by the character, words of a name or any notation of a code, and
// after their rows across all of Unicode (characters and emoji sequences, as the Unicode finder
// ranks them). It says how many match and which one is on show; Enter takes the match on show, and
// once it is taken goes to the next; Shift+Enter goes back, Escape closes it. Keys typed here stay
// here. While the user types, the first match is only shown (rowFound); the match Enter takes or a
// step reaches is settled on (settled), and so is the one the find is closed on (closed).
class FindBar : public QWidget {
  Q_OBJECT

 public:
  explicit FindBar(QWidget* parent = nullptr);

  // Whether a table's list holds the code now: rows the categories hide cannot be selected.
  void SetRowFilter(std::function<bool(TableKind, Code)> shown) { shown_ = std::move(shown); }
  // What the query finds beyond the tables: each a code point or a sequence of them, best first.
  using UnicodeFinder = std::function<std::vector<std::u32string>(std::string_view query)>;
  void SetUnicodeFinder(UnicodeFinder find) { findUnicode_ = std::move(find); }
  // Takes the focus with the text selected, so that typing replaces it.
  void Open();

 signals:
  void rowFound(glyphwell::TableKind table, glyphwell::Code code);
  void unicodeFound(const std::u32string& chars);
  void settled();
  void closed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Search();
  void Step(int delta);
  void ShowCount();
  int Count() const { return static_cast<int>(rows_.size() + unicode_.size()); }
  void ShowCurrent();

  QLineEdit* field_ = nullptr;
  QLabel* count_ = nullptr;
  QToolButton* previous_ = nullptr;
  QToolButton* next_ = nullptr;
  std::function<bool(TableKind, Code)> shown_;
  UnicodeFinder findUnicode_;
  std::vector<FoundRow> rows_;
  std::vector<std::u32string> unicode_;  // after the rows
  int current_ = -1;
  bool currentSettled_ = false;  // Enter or a step has taken the match on show
  int hidden_ = 0;  // matches in rows the categories hide
};

}  // namespace glyphwell
