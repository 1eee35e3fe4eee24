#pragma once

#include <QObject>
#include <QString>

#include <utility>
#include <vector>

#include "tables/categories.h"

class QCheckBox;
class QGroupBox;
class QWidget;

namespace glyphwell {

// The category boxes: a frame for the character tables and one for the key table, each with its
// Select All and Deselect All, laid out by the window. States go in and out by box name.
class CategoryPanel : public QObject {
  Q_OBJECT

 public:
  explicit CategoryPanel(QWidget* parent);

  QGroupBox* CharacterFrame() const { return characterFrame_; }
  QGroupBox* KeyFrame() const { return keyFrame_; }

  BoxStates States() const;
  std::vector<std::pair<QString, int>> StatesInWalkOrder() const;
  std::vector<QString> BoxNames() const;  // all eighteen, in walk order
  void SetState(const QString& box, int state);
  void SetGroup(CategoryGroup group, int state);  // every box of the group, one after the other
  void ShowWhiteSpaces(bool shown);

 signals:
  void changed();  // a box changed its state
  void groupAsked(glyphwell::CategoryGroup group, int state);  // Select All (1) or Deselect All (0)

 private:
  QGroupBox* CreateFrame(CategoryGroup group, const QString& caption, const char* name, QWidget* parent);

  QGroupBox* characterFrame_ = nullptr;
  QGroupBox* keyFrame_ = nullptr;
  std::vector<QCheckBox*> boxes_;  // in walk order
  QCheckBox* whiteSpaces_ = nullptr;
};

}  // namespace glyphwell
