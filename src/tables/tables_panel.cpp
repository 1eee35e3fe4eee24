#include "tables/tables_panel.h"

#include <QFont>
#include <QHeaderView>
#include <QVBoxLayout>

#include <utility>

#include "tables/table_list.h"
#include "tables/table_lists.h"
#include "unicode/unicode_list.h"

namespace glyphwell {

TablesPanel::TablesPanel(QWidget* parent) : QTabWidget(parent) {
  setObjectName("tsTableSelect");
  // Each list has its own frame; a second one around the page only costs a repaint of the whole
  // page area on every table switch.
  setDocumentMode(true);
  const std::pair<TableKind, QString> tabs[] = {
      {TableKind::Ascii, tr("&ASCII Codes")},
      {TableKind::Html, tr("H&TML Codes")},
      {TableKind::VirtualKey, tr("&Virtual Key Codes")},
  };
  for (const auto& [table, caption] : tabs) {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    addTab(page, caption);
    TableList* list = CreateTableList(table, page);
    layout->addWidget(list);
    lists_[static_cast<std::size_t>(table) - 1] = list;
    connect(list, &TableList::clicked, this, [this, table] { emit rowClicked(table); });
    connect(list->header(), &QHeaderView::sectionClicked, this,
            [this, table](int logicalIndex) { emit headerClicked(table, logicalIndex + 1); });
  }
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  // Alt+U and Alt+N are taken by boxes of the tables' pages.
  addTab(page, tr("Un&icode"));
}

UnicodeList* TablesPanel::MakeUnicode() {
  if (unicode_) return unicode_;
  QWidget* page = widget(kUnicodeTab);
  unicode_ = new UnicodeList(page);
  unicode_->setFont(ListFont());
  page->layout()->addWidget(unicode_);
  // A widget added to a page on show is shown only later, and until then cannot take the focus.
  unicode_->show();
  return unicode_;
}

TableList* TablesPanel::List(TableKind table) const {
  const int index = static_cast<int>(table) - 1;
  return IsTableKind(static_cast<int>(table)) ? lists_[static_cast<std::size_t>(index)] : nullptr;
}

void TablesPanel::AddToUnicodePage(QWidget* below) {
  QWidget* page = widget(kUnicodeTab);
  page->layout()->addWidget(below);
  below->show();
}

QFont TablesPanel::ListFont() const { return lists_[0]->font(); }

void TablesPanel::SetListFont(const QFont& font) {
  for (TableList* list : lists_) {
    list->setFont(font);
    list->update();
  }
  if (unicode_) unicode_->setFont(font);
}

}  // namespace glyphwell
