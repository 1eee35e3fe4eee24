#pragma once

#include <QTableView>

#include <optional>

#include "unicode/unicode_filter.h"

namespace glyphwell {

class UnicodeModel;

// The Unicode view's list: one virtual list over the code points its filter admits. A table view,
// not a tree view like the tables' lists: a tree view keeps a record of every row it lays out,
// 6 MB for all of Unicode, where a table view's rows of one height are arithmetic.
class UnicodeList : public QTableView {
  Q_OBJECT

 public:
  explicit UnicodeList(QWidget* parent = nullptr);

  UnicodeModel& Rows() const { return *rows_; }
  const UnicodeFilter& Filter() const { return filter_; }
  // Lists what the filter admits; the selected code point stays selected if it still is listed,
  // else the first row is.
  void SetFilter(const UnicodeFilter& filter);
  std::optional<char32_t> SelectedCodePoint() const;
  // Makes the code point's row current and selected and scrolls to it; false if it is not listed.
  bool SelectCodePoint(char32_t codePoint);

 signals:
  // A key moved the selection to another row.
  void keyedOnto();
  // Enter or a double-click: the row is to go on the characters to copy.
  void appendAsked();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

 private:
  void FitColumns();

  UnicodeModel* rows_;
  UnicodeFilter filter_;
};

}  // namespace glyphwell
