/*
 * Builds the options page for the Unicode view and converts between its widgets and a
 * UnicodeFilter. The block chooser holds a Favourites item, an All blocks item and then each used
 * block, with each item's data either an index into UnicodeBlocks or a negative marker. The group
 * boxes sit in groups_ by ViewGroup. Filter reads the widgets; SetFilter and SetGroups write them
 * while the panel's own signals are blocked, so the buttons emit changed once themselves. The
 * favourites are kept here and copied into the filter only while their item is chosen.
 */
#include "unicode/unicode_filter_panel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace glyphwell {

namespace {

// The chooser's items hold a block's index in UnicodeBlocks, or one of these.
constexpr int kFavouritesItem = -2;
// Negative, so neither can be taken for a block's index.
constexpr int kAllBlocksItem = -1;

}  // namespace

UnicodeFilterPanel::UnicodeFilterPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("fraUnicodeFilter");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  // A label, not a frame of its own: the page has to fit beside the list on a small screen too.
  auto* blockLabel = new QLabel(tr("&Block:"), this);
  blocks_ = new QComboBox(this);
  blocks_->setObjectName("cmbUnicodeBlock");
  blocks_->setAccessibleName(tr("Block"));
  blockLabel->setBuddy(blocks_);
  // These two items shift every block by two places in the box, so items are always found by their
  // data, never by position.
  blocks_->addItem(tr("Favourites"), kFavouritesItem);
  blocks_->addItem(tr("All blocks"), kAllBlocksItem);
  const std::span<const UnicodeBlock> blocks = UnicodeBlocks();
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    blocks_->addItem(QString::fromStdString(blocks[i].name), static_cast<int>(i));
  }
  // The box keeps to the panel's width; its list opens as wide as the longest name.
  blocks_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  blocks_->setMinimumContentsLength(12);
  // The popup list is widened to its widest name while the closed box keeps its minimum content
  // length of 12.
  blocks_->view()->setMinimumWidth(blocks_->view()->sizeHintForColumn(0) + 2 * blocks_->view()->frameWidth());
  layout->addWidget(blockLabel);
  layout->addWidget(blocks_);
  // Set before the box's signal is connected, so this first choice emits no changed.
  blocks_->setCurrentIndex(blocks_->findData(kAllBlocksItem));

  auto* groupFrame = new QGroupBox(tr("Groups"), this);
  groupFrame->setObjectName("fraUnicodeGroups");
  auto* groupLayout = new QVBoxLayout(groupFrame);
  struct Box {
    ViewGroup group;
    QString caption;
    const char* name;
  };
  const Box boxes[] = {
      {ViewGroup::Letter, tr("&Letters"), "chkUnicodeLetters"},
      {ViewGroup::Mark, tr("&Marks"), "chkUnicodeMarks"},
      {ViewGroup::Number, tr("&Numbers"), "chkUnicodeNumbers"},
      {ViewGroup::Punctuation, tr("&Punctuation"), "chkUnicodePunctuation"},
      {ViewGroup::Symbol, tr("&Symbols"), "chkUnicodeSymbols"},
      {ViewGroup::Separator, tr("Sepa&rators"), "chkUnicodeSeparators"},
      {ViewGroup::Emoji, tr("&Emoji"), "chkUnicodeEmoji"},
      {ViewGroup::Other, tr("&Controls and format"), "chkUnicodeOther"},
  };
  for (const Box& box : boxes) {
    auto* check = new QCheckBox(box.caption, groupFrame);
    check->setObjectName(box.name);
    check->setChecked(true);
    groupLayout->addWidget(check);
    // Boxes are stored by group, so the order of `boxes` (Emoji before Other) sets only their
    // order on screen.
    groups_[static_cast<std::size_t>(box.group)] = check;
    connect(check, &QCheckBox::toggled, this, &UnicodeFilterPanel::changed);
  }
  auto* buttons = new QHBoxLayout;
  auto* showAll = new QPushButton(tr("Sho&w All"), groupFrame);
  showAll->setObjectName("cmdUnicodeShowAll");
  auto* deselectAll = new QPushButton(tr("&Deselect All"), groupFrame);
  deselectAll->setObjectName("cmdUnicodeDeselectAll");
  buttons->addWidget(showAll);
  buttons->addWidget(deselectAll);
  groupLayout->addLayout(buttons);
  layout->addWidget(groupFrame);
  layout->addStretch(1);

  connect(blocks_, &QComboBox::currentIndexChanged, this, &UnicodeFilterPanel::changed);
  connect(showAll, &QPushButton::clicked, this, [this] {
    // A default filter: every block, no chosen list, every group ticked.
    UnicodeFilter all;
    // SetFilter emits nothing, so changed goes out once here, not once for each box it ticks.
    SetFilter(all);
    emit changed();
  });
  connect(deselectAll, &QPushButton::clicked, this, [this] {
    SetGroups(false);
    emit changed();
  });
}

UnicodeFilter UnicodeFilterPanel::Filter() const {
  UnicodeFilter filter;
  const int block = blocks_->currentData().toInt();
  const std::span<const UnicodeBlock> blocks = UnicodeBlocks();
  // Both markers are negative and fail this test, so Favourites and All blocks leave the block
  // unset.
  if (block >= 0 && static_cast<std::size_t>(block) < blocks.size()) filter.block = blocks[static_cast<std::size_t>(block)];
  if (block == kFavouritesItem) filter.chosen = favourites_;
  for (std::size_t i = 0; i < groups_.size(); ++i) filter.groups[i] = groups_[i]->isChecked();
  return filter;
}

void UnicodeFilterPanel::SetFilter(const UnicodeFilter& filter) {
  // Blocking the panel stops the child widgets' signals from passing on as the panel's changed,
  // while the widgets themselves still update.
  const QSignalBlocker blocker(this);
  int item = filter.chosen ? kFavouritesItem : kAllBlocksItem;
  if (filter.block) {
    const std::span<const UnicodeBlock> blocks = UnicodeBlocks();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      // Blocks are matched by their first code point; a block not among UnicodeBlocks (a private
      // use block, say) leaves the chooser on Favourites or All blocks, and a block given
      // overrides a chosen list.
      if (blocks[i].first == filter.block->first) item = static_cast<int>(i);
    }
  }
  blocks_->setCurrentIndex(blocks_->findData(item));
  for (std::size_t i = 0; i < groups_.size(); ++i) groups_[i]->setChecked(filter.groups[i]);
}

void UnicodeFilterPanel::SetFavourites(std::vector<char32_t> favourites) {
  favourites_ = std::move(favourites);
  // While another item is chosen the favourites are not in the filter, so nothing changes and
  // nothing is emitted.
  if (blocks_->currentData().toInt() == kFavouritesItem) emit changed();
}

void UnicodeFilterPanel::SetGroups(bool shown) {
  const QSignalBlocker blocker(this);
  for (QCheckBox* box : groups_) box->setChecked(shown);
}

}  // namespace glyphwell
