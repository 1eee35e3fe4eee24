/*
 * Lays out a find row and keeps one list of matches: the table rows FindRows returns that the row
 * filter shows, followed by what the Unicode finder adds. Search rebuilds the list on each edit
 * and shows its first entry without settling on it. Step moves through it with wraparound and
 * settles, and the event filter on the field turns Enter and Escape into these calls. current_
 * indexes the joined list, and ShowCurrent turns it into the signal for a table row or for Unicode
 * text.
 */
#include "find/find_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <optional>

#include "tables/ansi.h"

namespace glyphwell {

FindBar::FindBar(QWidget* parent) : QWidget(parent) {
  setObjectName("fraFind");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(tr("Fi&nd:"), this);
  field_ = new QLineEdit(this);
  field_->setObjectName("txtFind");
  field_->setPlaceholderText(tr("character, name, U+00BB, &raquo;, 0xBB, C2 BB..."));
  field_->setAccessibleName(tr("Find"));
  // The mnemonic in the label's text moves the focus to the field.
  label->setBuddy(field_);
  previous_ = new QToolButton(this);
  previous_->setObjectName("cmdFindPrevious");
  previous_->setArrowType(Qt::UpArrow);
  previous_->setToolTip(tr("Previous match (Shift+Enter)"));
  previous_->setAccessibleName(tr("Previous match"));
  next_ = new QToolButton(this);
  next_->setObjectName("cmdFindNext");
  next_->setArrowType(Qt::DownArrow);
  next_->setToolTip(tr("Next match (Enter)"));
  next_->setAccessibleName(tr("Next match"));
  count_ = new QLabel(this);
  count_->setObjectName("lblFindCount");
  count_->setAccessibleName(tr("Matches"));
  auto* close = new QToolButton(this);
  close->setObjectName("cmdFindClose");
  close->setText(tr("Close"));
  close->setToolTip(tr("Close (Escape)"));
  layout->addWidget(label);
  layout->addWidget(field_, 1);
  layout->addWidget(previous_);
  layout->addWidget(next_);
  layout->addWidget(count_);
  layout->addWidget(close);

  // The filter sees Enter and Escape before the line edit does.
  field_->installEventFilter(this);
  connect(field_, &QLineEdit::textChanged, this, &FindBar::Search);
  connect(previous_, &QToolButton::clicked, this, [this] { Step(-1); });
  connect(next_, &QToolButton::clicked, this, [this] { Step(1); });
  connect(close, &QToolButton::clicked, this, [this] {
    hide();
    emit closed();
  });
  // With no text yet this disables both arrows and leaves the count empty.
  ShowCount();
}

void FindBar::Open() {
  show();
  field_->setFocus(Qt::ShortcutFocusReason);
  field_->selectAll();
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // The match on show is the one the user sees and means: Enter takes it first, then steps on.
      if (!(key->modifiers() & Qt::ShiftModifier) && current_ >= 0 && !currentSettled_) {
        currentSettled_ = true;
        emit settled();
      } else {
        Step(key->modifiers() & Qt::ShiftModifier ? -1 : 1);
      }
      // Consuming the key keeps the line edit from handling it as well.
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      hide();
      emit closed();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void FindBar::Search() {
  const std::string query = field_->text().toStdString();
  const std::vector<FoundRow> all = FindRows(query);
  rows_.clear();
  for (const FoundRow& row : all) {
    if (!shown_ || shown_(row.table, row.code)) rows_.push_back(row);
  }
  // Taken before the Unicode results are added, so it counts table rows only.
  hidden_ = static_cast<int>(all.size() - rows_.size());
  unicode_ = findUnicode_ && !query.empty() ? findUnicode_(query) : std::vector<std::u32string>();
  // A character of the code page that the tables found already is not counted twice.
  std::erase_if(unicode_, [&all](const std::u32string& chars) {
    // Checked against every row found, hidden ones included, but not key rows, whose codes are key
    // numbers rather than characters.
    const std::optional<unsigned char> byte = chars.size() == 1 ? AnsiFromCodePoint(chars.front()) : std::nullopt;
    return byte && std::any_of(all.begin(), all.end(), [&](const FoundRow& row) {
             return row.table != TableKind::VirtualKey && row.code == *byte;
           });
  });
  // The first match is shown but not settled, so the first Enter takes it instead of moving on.
  current_ = Count() == 0 ? -1 : 0;
  currentSettled_ = false;
  ShowCount();
  if (current_ >= 0) ShowCurrent();
}

void FindBar::Step(int delta) {
  if (Count() == 0) return;
  // Wraps both ways: at 0 of 3, a step of -1 gives ((-1 % 3) + 3) % 3 = 2.
  current_ = ((current_ + delta) % Count() + Count()) % Count();
  currentSettled_ = true;
  ShowCount();
  ShowCurrent();
  emit settled();
}

void FindBar::ShowCurrent() {
  const auto at = static_cast<std::size_t>(current_);
  // Rows come first: with 2 rows and 3 Unicode results, index 3 shows unicode_[1].
  if (at < rows_.size()) emit rowFound(rows_[at].table, rows_[at].code);
  else emit unicodeFound(unicode_[at - rows_.size()]);
}

void FindBar::ShowCount() {
  // With one match a step lands on it again, so both arrows stay off.
  previous_->setEnabled(Count() > 1);
  next_->setEnabled(Count() > 1);
  QString text;
  if (!field_->text().isEmpty()) {
    // Counts from one: the third of five reads "3 of 5".
    text = Count() == 0 ? tr("No match") : tr("%1 of %2").arg(current_ + 1).arg(Count());
    // Matches the categories hide are worth a word: the user can show them.
    if (hidden_ > 0) text += tr(" (%n hidden by the categories)", nullptr, hidden_);
  }
  count_->setText(text);
  count_->setAccessibleDescription(text);
}

}  // namespace glyphwell
