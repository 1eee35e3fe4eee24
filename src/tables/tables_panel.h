#pragma once

#include <QFont>
#include <QTabWidget>

#include <array>

#include "base/table_kind.h"

namespace glyphwell {

class TableList;
class UnicodeList;

// The tab strip with the three tables' lists, one on each page, in table order, and the Unicode
// view's list on a fourth page, made when it is first asked for.
class TablesPanel : public QTabWidget {
  Q_OBJECT

 public:
  explicit TablesPanel(QWidget* parent = nullptr);

  static constexpr int kUnicodeTab = 3;

  TableList* List(TableKind table) const;
  UnicodeList* Unicode() const { return unicode_; }  // nullptr until made
  UnicodeList* MakeUnicode();
  void AddToUnicodePage(QWidget* below);  // below what the page holds
  const std::array<TableList*, 3>& Lists() const { return lists_; }
  // The three lists share one font, the tables font.
  QFont ListFont() const;
  void SetListFont(const QFont& font);

 signals:
  void rowClicked(glyphwell::TableKind table);
  void headerClicked(glyphwell::TableKind table, int column);  // column counted from 1

 private:
  std::array<TableList*, 3> lists_{};  // ASCII, HTML, keys
  UnicodeList* unicode_ = nullptr;
};

}  // namespace glyphwell
