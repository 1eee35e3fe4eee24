#include "unicode/recent_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>

#include <algorithm>
#include <utility>

#include "chars/char_flags.h"
#include "unicode/kept_characters.h"

namespace glyphwell {

namespace {

constexpr int kCharsRole = Qt::UserRole;

}  // namespace

RecentPanel::RecentPanel(KeptCharacters& kept, SequenceNamer sequenceName, QWidget* parent)
    : QWidget(parent), kept_(kept), sequenceName_(std::move(sequenceName)) {
  setObjectName(QStringLiteral("fraRecent"));
  // One row high, below a list that takes whatever height the window has to give.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  label_ = new QLabel(tr("Recently &used:"), this);
  label_->setObjectName(QStringLiteral("lblRecent"));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("lstRecent"));
  list_->setAccessibleName(tr("Recent characters"));
  list_->setFlow(QListView::LeftToRight);
  list_->setWrapping(false);
  list_->setSpacing(2);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // One row of glyphs, a little larger than the text around them, with room for the scroll bar.
  QFont glyphs = list_->font();
  glyphs.setPointSizeF(glyphs.pointSizeF() * 1.5);
  list_->setFont(glyphs);
  const int row = QFontMetrics(glyphs).height() + 8 + 2 * list_->spacing();
  list_->setFixedHeight(row + list_->horizontalScrollBar()->sizeHint().height() + 2 * list_->frameWidth());
  label_->setBuddy(list_);
  clearButton_ = new QPushButton(tr("Clear Recent"), this);
  clearButton_->setObjectName(QStringLiteral("cmdClearRecent"));
  clearButton_->setAutoDefault(false);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label_);
  layout->addWidget(list_, 1);
  layout->addWidget(clearButton_);

  connect(&kept_, &KeptCharacters::recentChanged, this, &RecentPanel::RecentChanged);
  connect(clearButton_, &QPushButton::clicked, &kept_, &KeptCharacters::ClearRecent);
  // Only the user's own moves count: a list shown or filled makes an item current by itself.
  connect(list_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item && list_->hasFocus()) emit characterChosen(CharsOf(item));
  });
  connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { emit characterActivated(CharsOf(item)); });
  clearButton_->setEnabled(false);
}

void RecentPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (stale_) ShowRecent();
}

void RecentPanel::RecentChanged() {
  stale_ = true;
  if (isVisible()) ShowRecent();
}

std::u32string RecentPanel::CharsOf(const QListWidgetItem* item) const { return ToCodePoints(item->data(kCharsRole).toString()); }

void RecentPanel::ShowRecent() {
  stale_ = false;
  const QSignalBlocker quiet(list_);  // a refill is no choice of the user's
  list_->clear();
  const QFontMetrics metrics(list_->font());
  const int height = metrics.height() + 8;
  for (const std::u32string& chars : kept_.Recent()) {
    // A single control or invisible character shows by its short name, never raw.
    const QString shown = chars.size() == 1 ? QString::fromStdString(ShownForm(chars.front())) : FromCodePoints(chars);
    auto* item = new QListWidgetItem(shown, list_);
    const QString described =
        QString::fromStdString(CharacterLine(chars, kDescribedLineForm, sequenceName_).value_or(std::string()));
    item->setData(kCharsRole, FromCodePoints(chars));
    // At least square, so that a narrow glyph is as easy to click as a wide one.
    item->setSizeHint(QSize(std::max(height, metrics.horizontalAdvance(shown) + 8), height));
    item->setToolTip(described);
    item->setData(Qt::AccessibleTextRole, described);
  }
  clearButton_->setEnabled(list_->count() > 0);
}

}  // namespace glyphwell
