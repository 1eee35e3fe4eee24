#pragma once

#include <QHash>
#include <QObject>

#include "base/table_kind.h"
#include "keys/key_press.h"

class QEvent;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QTimer;
class QWidget;

namespace glyphwell {

// The two fast searches: a character box with its paste button for the character tables, and a
// key box for the key table, each in a frame of its own that the window lays out. They report what
// is searched as a code; which list it is searched in is the window's business.
class SearchPanel : public QObject {
  Q_OBJECT

 public:
  explicit SearchPanel(QWidget* parent);

  QGroupBox* CharacterFrame() const { return characterFrame_; }
  QGroupBox* KeyFrame() const { return keyFrame_; }

  // A key typed in a table's list: its character, or for the key table its key, is searched once
  // tmrDoIt runs out, so that the list has acted on the key first; a later key within the delay
  // replaces the earlier one. False for Tab and for the keys that move through the key list,
  // which search nothing and copy nothing.
  bool OnListKey(TableKind table, const QKeyEvent* event);
  void CancelDelayedSearch();

  // Takes the focus to the search box of the table, when it can take it.
  void FocusBox(TableKind table);
  // In the key box every key is a key to look up, the program's own shortcuts included.
  bool KeyBoxHasFocus() const;

 signals:
  void characterSearched(glyphwell::Code code);  // a character typed or pasted in the box
  // In its place, a character the tables do not hold (no Windows-1252 byte has it).
  void characterBeyondTables(char32_t codePoint);
  void keySearched(glyphwell::Code code);        // a key pressed and let go in the key box
  // Right after keySearched, and for a key without a code too: what that key's press said.
  void keyPressed(const glyphwell::KeyPress& press);
  void delayedSearch(glyphwell::TableKind table, glyphwell::Code code);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ArmDelayedSearch(TableKind table, Code code);
  void OnCharacterChange();
  void OnPaste();
  void OnKeyDown(const QKeyEvent* event);
  void OnKeyUp(const QKeyEvent* event);
  void OnAltTakenByMenuBar();
  void ShowKeyReleased();

  QGroupBox* characterFrame_ = nullptr;
  QLineEdit* characterBox_ = nullptr;
  QGroupBox* keyFrame_ = nullptr;
  QLineEdit* keyBox_ = nullptr;
  QTimer* delay_ = nullptr;  // tmrDoIt
  TableKind pendingTable_{};
  Code pendingCode_ = 0;
  QHash<int, KeyPress> held_;  // the keys down in the key box, by identity, as their presses said
};

}  // namespace glyphwell
