/*
 * Builds the two frames of category boxes and keeps one list of all boxes in walk order, through
 * which every state is read and set. Boxes are laid out by place but visited in walk order; each
 * box's state changes reach changed, while Select All and Deselect All only ask for a group state
 * through groupAsked, leaving it to the listener to call SetGroup.
 */
#include "tables/category_panel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "services/utf8_text.h"
#include "tables/table_lists.h"

namespace glyphwell {

CategoryPanel::CategoryPanel(QWidget* parent) : QObject(parent) {
  // The character frame is made first, so boxes_ holds the seven character boxes before the eleven
  // key boxes.
  characterFrame_ = CreateFrame(CategoryGroup::Character, tr("&Display"), "fraDisplay", parent);
  keyFrame_ = CreateFrame(CategoryGroup::Key, tr("Display"), "fraKeys", parent);
}

QGroupBox* CategoryPanel::CreateFrame(CategoryGroup group, const QString& caption, const char* name, QWidget* parent) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(name);
  // A frame inside a frame would otherwise be announced by the outer frame's title.
  frame->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
  auto* layout = new QVBoxLayout(frame);

  std::vector<const Category*> byPlace;
  for (const Category& category : Categories()) {
    if (category.group == group) byPlace.push_back(&category);
  }
  // Places are distinct within each group, so the unstable sort always gives the same layout.
  std::sort(byPlace.begin(), byPlace.end(), [](const Category* a, const Category* b) { return a->place < b->place; });
  const BoxStates initial = InitialBoxStates();
  for (const Category* category : byPlace) {
    auto* box = new QCheckBox(QStringFromUtf8(category->caption), frame);
    box->setObjectName(QStringFromUtf8(category->box));
    // The tag marks the box's group for SetGroup.
    box->setProperty("tag", QStringFromUtf8(GroupTag(group)));
    // InitialBoxStates has an entry for every category, so the find never misses.
    SetBoxState(box, initial.find(category->box)->second);
    layout->addWidget(box);
    // A user's click never lands on the grayed state; only a stored setting can put a box there.
    connect(box, &QCheckBox::clicked, box, [box] { box->setTristate(false); });
    // stateChanged fires only when the state really changes, so setting a box to the state it has
    // raises no changed.
    connect(box, &QCheckBox::stateChanged, this, &CategoryPanel::changed);
  }
  // The walk order, not the place order, is the order every procedure visits the boxes in.
  for (const Category& category : Categories()) {
    if (category.group != group) continue;
    // Box names are unique, so findChild returns the box just made for this category.
    auto* box = frame->findChild<QCheckBox*>(QStringFromUtf8(category.box));
    boxes_.push_back(box);
    if (category.box == "chkWhiteSpaces") whiteSpaces_ = box;
  }

  auto* buttons = new QHBoxLayout();
  auto* selectAll = new QPushButton(tr("&Select All"), frame);
  auto* deselectAll = new QPushButton(tr("&Deselect All"), frame);
  buttons->addWidget(selectAll);
  buttons->addWidget(deselectAll);
  layout->addLayout(buttons);
  const bool characters = group == CategoryGroup::Character;
  selectAll->setObjectName(characters ? "cmdSelectAll" : "cmdVKSelectAll");
  deselectAll->setObjectName(characters ? "cmdDeselect" : "cmdVKDeselectAll");
  connect(selectAll, &QPushButton::clicked, this, [this, group] { emit groupAsked(group, 1); });
  connect(deselectAll, &QPushButton::clicked, this, [this, group] { emit groupAsked(group, 0); });
  return frame;
}

BoxStates CategoryPanel::States() const {
  BoxStates states;
  // Names are unique, so emplace gives every box its own entry.
  for (const QCheckBox* box : boxes_) states.emplace(box->objectName().toStdString(), BoxState(box));
  return states;
}

std::vector<std::pair<QString, int>> CategoryPanel::StatesInWalkOrder() const {
  std::vector<std::pair<QString, int>> states;
  for (const QCheckBox* box : boxes_) states.emplace_back(box->objectName(), BoxState(box));
  return states;
}

std::vector<QString> CategoryPanel::BoxNames() const {
  std::vector<QString> names;
  for (const QCheckBox* box : boxes_) names.push_back(box->objectName());
  return names;
}

void CategoryPanel::SetState(const QString& name, int state) {
  for (QCheckBox* box : boxes_) {
    // A name no box has changes nothing.
    if (box->objectName() == name) SetBoxState(box, state);
  }
}

void CategoryPanel::SetGroup(CategoryGroup group, int state) {
  const QString tag = QStringFromUtf8(GroupTag(group));
  for (QCheckBox* box : boxes_) {
    if (box->property("tag").toString() == tag) SetBoxState(box, state);
  }
}

// whiteSpaces_ is set while the character frame is built in the constructor, so it is never null
// here.
void CategoryPanel::ShowWhiteSpaces(bool shown) { whiteSpaces_->setVisible(shown); }

}  // namespace glyphwell
